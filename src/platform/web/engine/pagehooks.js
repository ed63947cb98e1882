// Runs among the page's own scripts, and passes two of their calls on to bridge.js: moves through
// the history, which the engine does not hold, and the names of new windows, which it does not tell.
() => {
    'use strict';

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
