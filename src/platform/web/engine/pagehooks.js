// Runs among the page's own scripts, and passes two of their calls on to bridge.js: moves through
// the history, which the engine does not hold, and the names of new windows, which it does not tell.
// A network copy's page loses the peer connections that would send past the request filter.
() => {
    'use strict';

    // A network copy's page sends only what the request filter sees. Peer connections would not
    // pass it, nor would what a worker from a blob: or data: URL asks for, so they are taken from
    // the page and from every frame of it. A frame that has loaded
    // nothing runs none of the viewer's scripts, so the page's own takes them out of each frame
    // that it adds, as soon as it has added it.
    const origins = [origin, ...Array.from(location.ancestorOrigins ?? [])];
    if (origins.some((each) => /^vandrel-https?:/.test(each))) {
        const guarded = new WeakSet;
        const guard = (frame) => {
            try {
                if (!guarded.has(frame)) {
                    guarded.add(frame);
                    for (const name of ['RTCPeerConnection', 'webkitRTCPeerConnection', 'Worker',
                                        'SharedWorker'])
                        delete frame[name];
                    guardInsertions(frame);
                }
                for (let index = 0; index < frame.length; ++index)
                    guard(frame[index]);
            } catch {
                // A frame of another origin has its own.
            }
        };
        const guardAll = () => guard(window);
        const guardInsertions = (frame) => {
            const methods = {
                Node: ['appendChild', 'insertBefore', 'replaceChild'],
                Element: ['append', 'prepend', 'before', 'after', 'replaceWith', 'replaceChildren',
                          'insertAdjacentElement', 'insertAdjacentHTML'],
                CharacterData: ['before', 'after', 'replaceWith'],
                Document: ['write', 'writeln', 'append', 'prepend', 'replaceChildren',
                           'execCommand'],
                DocumentFragment: ['append', 'prepend', 'replaceChildren'],
                Range: ['insertNode', 'surroundContents'],
            };
            for (const [type, names] of Object.entries(methods)) {
                for (const name of names) {
                    const prototype = frame[type]?.prototype;
                    const original = prototype?.[name];
                    if (typeof original == 'function') {
                        prototype[name] = function(...parameters) {
                            try {
                                return original.apply(this, parameters);
                            } finally {
                                guardAll();
                            }
                        };
                    }
                }
            }
            for (const type of ['Element', 'ShadowRoot']) {
                for (const name of ['innerHTML', 'outerHTML']) {
                    const prototype = frame[type]?.prototype;
                    const property = prototype && Object.getOwnPropertyDescriptor(prototype, name);
                    if (property?.set) {
                        Object.defineProperty(prototype, name, {...property, set(value) {
                            try {
                                property.set.call(this, value);
                            } finally {
                                guardAll();
                            }
                        }});
                    }
                }
            }
            // What the parser adds is seen before the next of the page's scripts runs.
            new frame.MutationObserver(guardAll).observe(frame.document,
                                                         {childList: true, subtree: true});
        };
        guardAll();
    }

    const tell = (type, detail) => dispatchEvent(new CustomEvent(type, {detail}));

    History.prototype.go = (offset) => {
        if (offset)
            tell('vandrel-history', offset);
        else
            location.reload();
    };
    History.prototype.back = () => history.go(-1);
    History.prototype.forward = () => history.go(1);

    const open = window.open;
    window.open = function(...parameters) {
        tell('vandrel-open', String(parameters[1] ?? ''));
        return open.apply(this ?? window, parameters);
    };
}
