/*
 * Gathers a page's meta tags during construction. A page that starts like XHTML is parsed as XML
 * first; if that gives no root, or the page looks like plain HTML, it is tidied instead. The tags
 * are then copied from the tree into the map that lookups read.
 */
#include "help/library/model/HTMLHeadParser.h"

#include "help/library/util/HTMLMIMETagMethods.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Markup.h"

#include <vandrel/Preferences.h>

#include <algorithm>
#include <utility>

namespace vandrel {
namespace {

/// The page is read like any other help page; only when that fails does the parser guess.
ParsedMarkup tidyPage(const QByteArray& page, Tidying tidying) {
    const auto text = htmlStringFromData(page);
    return text ? parseHTML(*text, tidying) : parseHTML(page, tidying);
}

HTMLHeadParser::MetaTags metaTagsOf(const MarkupElement& root) {
    const auto head =
        std::find_if(root.children.begin(), root.children.end(),
                     [](const MarkupElement& child) { return child.name == u"head"; });
    if (head == root.children.end())
        return {};

    HTMLHeadParser::MetaTags tags;
    for (const MarkupElement& element : head->children) {
        const QString name = element.attributes.value("name");
        // A tag without a content attribute is skipped, while an empty one is kept. When a name
        // repeats, the later tag replaces the earlier.
        if (element.name == u"meta" && name.startsWith(u"Orvex") &&
            element.attributes.contains("content"))
            tags.insert(name, element.attributes.value("content"));
    }
    return tags;
}

} // namespace

HTMLHeadParser::HTMLHeadParser(const QByteArray& page, QString path) : _path(std::move(path)) {
    _parseMetas(page);
}

// Tells a missing tag from one with empty content, which value() alone would not.
std::optional<QString> HTMLHeadParser::contentsOfMetaNamed(const QString& name) const {
    if (!containsMetaNamed(name))
        return std::nullopt;
    return _metaTags.value(name);
}

bool HTMLHeadParser::_isXHTML(const QByteArray& page) {
    // Looks at no more than 100 bytes and stops at a zero byte. The spaces around XHTML match a
    // doctype such as "-//W3C//DTD XHTML 1.0 Strict//EN".
    const QByteArray start(page.constData(), qstrnlen(page.constData(), 100));
    return start.startsWith("<?xml") || start.contains(" XHTML ");
}

void HTMLHeadParser::_parseMetas(const QByteArray& page) {
    // Besides turning on the log, the preference narrows the tidying from HTML and XML to HTML.
    const bool strict = Preferences::host().boolValue("UseStrictTidy");
    const ParsedMarkup asXML = _isXHTML(page) ? parseXML(page) : ParsedMarkup();
    const ParsedMarkup tidied =
        asXML.root ? ParsedMarkup() : tidyPage(page, strict ? Tidying::HTML : Tidying::HTMLAndXML);

    if (strict && !asXML.error.isEmpty())
        systemLog(QString("XML error (no options) in %1: %2").arg(_path, asXML.error));
    else if (strict && !tidied.error.isEmpty())
        systemLog(QString("XML (HTML tidy) error in %1: %2").arg(_path, tidied.error));

    if (const auto& root = asXML.root ? asXML.root : tidied.root)
        _metaTags = metaTagsOf(*root);
}

} // namespace vandrel
