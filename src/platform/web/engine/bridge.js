// Runs in every frame before the page does, in a world of its own that the page cannot reach, and
// tells EnginePage what Qt's interface does not: the frames, and what was really clicked.
(secret) => {
    'use strict';

    const documentID = String(Math.random());
    const committedAt = performance.now();
    let knownURL = location.href;
    let firstMarkup = '';

    const send = (event, details) => console.debug(
        secret + JSON.stringify({event, documentID, url: location.href, ...details}));

    // A move is reported ahead of the scrolling that it causes.
    const noteMove = () => {
        if (location.href !== knownURL) {
            knownURL = location.href;
            send('moved');
        }
    };
    const report = (event, details) => {
        noteMove();
        send(event, details);
    };

    const childrenOf = (frame) => Array.from({length: frame.length}, (_, index) => frame[index]);
    const pathOf = (frame) => frame === frame.parent
        ? []
        : [...pathOf(frame.parent), childrenOf(frame.parent).indexOf(frame)];

    const reportView = () => report('view', {
        x: Math.round(scrollX), y: Math.round(scrollY), width: innerWidth, height: innerHeight,
    });

    const reportContents = () => {
        const owners = [...document.querySelectorAll('frame, iframe, object')];
        const nameOf = (child) => owners.find((owner) => owner.contentWindow === child)?.name ?? '';
        report('contents', {title: document.title, frameNames: childrenOf(window).map(nameOf)});
    };

    const linkOf = (event) => event.composedPath().find((node) => node.matches?.('a[href], area[href]'));
    const hrefOf = (link) => link.href.baseVal === undefined
        ? link.href
        : new URL(link.href.baseVal, link.baseURI).href;

    // What a click must follow to be the user's: a press of the pointer on the link, or of Enter
    // on the link itself, while it led where it leads now. The engine makes clicks of other keys
    // too, such as a Space on a button that a page has put inside a link.
    let press = null;
    const notePress = (event, link) => {
        if (event.isTrusted)
            press = link ? {link, href: hrefOf(link), at: event.timeStamp} : null;
    };

    // Where the user, not a script, has put the keyboard: where the engine moves the focus after a
    // real Tab or press of the mouse that the page has not cancelled, once the page has had the
    // event. The first focus event then names the place; any other that leads elsewhere has a
    // script behind it. A Tab in one frame may put the focus in another, so the move is kept in
    // the highest frame that this one can reach.
    let userFocus = null;
    const moves = {mover: null};
    Object.defineProperty(window, secret, {value: moves});
    const sharedMoves = () => {
        let found = moves;
        try {
            for (let frame = window; frame !== frame.parent && frame.parent[secret];
                frame = frame.parent)
                found = frame.parent[secret];
        } catch {
        }
        return found;
    };
    // The engine moves the focus within the event's own task. A timer may come much later in a
    // page that is not shown, and a message does not.
    const soon = new MessageChannel();
    const noteMover = (event) => {
        if (!event.isTrusted || (event.type === 'keydown' && event.key !== 'Tab'))
            return;
        const shared = sharedMoves();
        shared.mover = event;
        soon.port1.onmessage = () => shared.mover === event && (shared.mover = null);
        soon.port2.postMessage(null);
    };
    const noteFocus = (event) => {
        const isLeaving = event.type === 'blur' || event.type === 'focusout';
        const target = isLeaving ? event.relatedTarget : event.composedPath()[0];
        // The window's own focus comes and goes with the viewer's.
        if (!event.isTrusted || (target !== null && !(target instanceof Element)))
            return;
        const shared = sharedMoves();
        const isUsers = shared.mover?.eventPhase === Event.NONE && !shared.mover.defaultPrevented;
        if (!target || target.contentWindow) {
            // The focus leaves the document, for none or for another, which has the say there. A
            // press of the mouse here has moved it as far as it will go.
            if (isUsers) {
                userFocus = null;
                if (shared.mover.type === 'mousedown' && shared.mover.view === window)
                    shared.mover = null;
            }
        } else if (isUsers) {
            shared.mover = null;
            userFocus = target;
        } else if (target !== userFocus) {
            userFocus = null;
        }
    };

    // Whether the user can see the link where it is: it has a size, nothing hides it or makes it
    // clear, and nothing lies over it. An area of an image map is seen as its image.
    const isVisible = (link) => {
        const map = link.closest('map');
        const shown = map
            ? document.querySelector(`img[usemap="#${CSS.escape(map.name)}"]`) ?? link
            : link;
        const box = shown.getClientRects()[0];
        if (!box || box.width < 1 || box.height < 1 ||
            getComputedStyle(shown).visibility !== 'visible')
            return false;
        for (let node = shown; node; node = node.parentElement ?? node.getRootNode().host) {
            if (Number(getComputedStyle(node).opacity) < 0.1)
                return false;
        }
        const centre = [box.x + box.width / 2, box.y + box.height / 2];
        return shown.contains(shown.getRootNode().elementFromPoint(...centre));
    };
    const isEnterOnUsersLink = (event, link) => event.key === 'Enter' &&
        event.composedPath()[0] === link && link === userFocus && isVisible(link);

    const reportClick = (event) => {
        const link = linkOf(event);
        if (!link)
            return;
        const href = hrefOf(link);
        const isReal = event.isTrusted && press?.link === link && press.href === href;
        const shownFor = isReal ? press.at - committedAt : 0;
        press = null;
        reportView();
        report('click', {
            link: href,
            target: link.getAttribute('target') ??
                document.querySelector('base[target]')?.target ?? '',
            isReal,
            shownFor,
            markup: firstMarkup,
        });
        firstMarkup = '';
        // A click that the page cancels leads nowhere, and must not lend itself to a later load.
        setTimeout(() => event.defaultPrevented && report('cancelled'));
    };

    // Registered first and for the capture phase, so that the page cannot hold an event back.
    const on = (type, listener) => addEventListener(type, listener, true);

    on('readystatechange', (event) => {
        if (!event.isTrusted || event.target !== document)
            return;
        if (document.readyState === 'interactive' && location.protocol !== 'file:')
            firstMarkup = document.documentElement?.outerHTML ?? '';
        reportContents();
        if (document.readyState === 'complete') {
            reportView();
            report('finished');
        }
    });
    on('hashchange', noteMove);
    on('popstate', noteMove);
    on('scroll', reportView);
    on('resize', reportView);
    on('mousedown', (event) => notePress(event, linkOf(event)));
    on('keydown', (event) => {
        const link = linkOf(event);
        notePress(event, link && isEnterOnUsersLink(event, link) ? link : null);
    });
    on('mousedown', (event) => event.isTrusted && send('input'));
    on('keydown', (event) => event.isTrusted && send('input'));
    on('mousedown', noteMover);
    on('keydown', noteMover);
    for (const type of ['blur', 'focusout', 'focus', 'focusin'])
        on(type, noteFocus);
    on('click', reportClick);
    on('auxclick', (event) => event.button === 1 && reportClick(event));
    on('contextmenu', (event) => event.isTrusted && report('menu'));
    on('mouseup', (event) => {
        if (event.button === 3 || event.button === 4)
            report('history', {offset: event.button === 3 ? -1 : 1});
    });

    // From pagehooks.js; a page may send these too, and gains nothing by it.
    on('vandrel-history', (event) => report('history', {offset: Number(event.detail)}));
    on('vandrel-open', (event) => report('open', {target: String(event.detail)}));

    send('committed', {path: pathOf(window)});
}
