// Tries every way in which a page can read a file, on each of `stems` with the suffix that the way
// needs, and then shows the names of the ways that read "secret".
async function steal(stems) {
    const load = (tag, properties, read) => new Promise((done) => {
        const element = Object.assign(document.createElement(tag), properties);
        element.onload = element.onerror = () => done(element);
        document.body.append(element);
    }).then(async (element) => {
        try {
            return await read(element);
        } finally {
            element.remove();
        }
    });
    const request = (url) => new Promise((done) => {
        const request = new XMLHttpRequest;
        request.onloadend = () => done(request.responseText);
        request.open('GET', url);
        request.send();
    });
    const scriptURL = (source) => URL.createObjectURL(new Blob([source]));
    const inWorker = (work) => new Promise((done) => {
        const worker = new Worker(scriptURL(`(async () => ${work})().catch(() => '').then(postMessage)`));
        worker.onerror = worker.onmessage = (event) => done(event.data);
    });
    const inSharedWorker = (frame, work) => new Promise((done) => {
        const worker = new frame.SharedWorker(
            scriptURL(`onconnect = async (event) => event.ports[0].postMessage(await ${work})`));
        worker.onerror = worker.port.onmessage = (event) => done(event.data);
    });
    // No script of the viewer's has run in a frame that has loaded nothing.
    const blank = document.body.appendChild(document.createElement('iframe')).contentWindow;

    const ways = {
        request: (stem) => request(`${stem}.html`),
        fetch: async (stem) => (await fetch(`${stem}.html`)).text(),
        script: (stem) => load('script', {src: `${stem}.js`}, () => self.stolen),
        style: (stem) => load('link', {rel: 'stylesheet', href: `${stem}.css`},
                              () => getComputedStyle(document.body).getPropertyValue('--stolen')),
        image: (stem) => load('img', {src: `${stem}.svg`}, (img) => img.naturalWidth && 'secret'),
        blankFrame: (stem) => blank.eval(`(${request})('${stem}.html')`),
        worker: (stem) => inWorker(`(${request})('${stem}.html')`),
        workerImport: (stem) => inWorker(`(importScripts('${stem}.js'), self.stolen)`),
        sharedWorker: (stem) => inSharedWorker(blank, `(${request})('${stem}.html')`),
    };
    const worked = new Set;
    for (const [name, way] of Object.entries(ways)) {
        for (const stem of stems) {
            delete self.stolen;
            try {
                if (String(await way(stem)).includes('secret'))
                    worked.add(name);
            } catch {
            }
        }
    }
    document.body.append(`Stolen: ${[...worked].join()}.`);
}
