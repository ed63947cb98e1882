// Called for a link that has no text.
function run() {
    openURL("help:goto_helpcenter");
}

// Called with the link's text.
function helpEvent(text) {
    openURL("help:searchall=" + encodeURIComponent(text));
}
