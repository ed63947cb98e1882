/*
 * Turns XML or HTML into trees of MarkupElement, or HTML text into XML bytes, with libxml2 doing
 * the parsing. The public functions choose parser, encoding and options, parse() returns libxml2's
 * tree with its last error, and toMarkup() copies names and attributes into Qt types. A Document
 * owns the libxml2 tree, and nothing returned points into it. XML with an error gives no root,
 * while HTML keeps whatever root was built.
 */
#include "platform/desktop/Markup.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <memory>
#include <mutex>
#include <utility>

namespace vandrel {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct Document {
    Owned<xmlDoc> tree{nullptr, xmlFreeDoc};
    QString error;
};

using NewParser = xmlParserCtxt* (*)();
using Read = xmlDoc* (*)(xmlParserCtxt*, const char*, int, const char*, const char*, int);

/// The parsers refuse elements nested more than 256 deep, which bounds the recursion below.
Document parse(NewParser newParser, Read read, const QByteArray& bytes, const char* encoding,
               int options) {
    // Sets up libxml2's shared state once, whichever thread comes here first.
    static std::once_flag initialized;
    std::call_once(initialized, xmlInitParser);

    Document document;
    const Owned<xmlParserCtxt> parser(newParser(), xmlFreeParserCtxt);
    // The readers take the length as an int, so a larger size is turned away before the cast.
    if (!parser || !std::in_range<int>(bytes.size()))
        return document;
    options |= XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    document.tree.reset(read(parser.get(), bytes.constData(), static_cast<int>(bytes.size()),
                             nullptr, encoding, options));
    // The error lives in the parser context, so its text is copied before that is freed. Warnings
    // are passed over.
    const xmlError* error = xmlCtxtGetLastError(parser.get());
    if (error && error->level >= XML_ERR_ERROR) {
        document.error =
            QString("Line %1: %2").arg(error->line).arg(QString(error->message).trimmed());
    }
    return document;
}

Document tidy(const QByteArray& bytes, const char* encoding, Tidying tidying) {
    int options = HTML_PARSE_NODEFDTD;
    // A given encoding overrules the page: text re-encoded as UTF-8 may still declare
    // windows-1252, which would garble it.
    if (encoding)
        options |= HTML_PARSE_IGNORE_ENC;
    if (tidying == Tidying::HTMLAndXML)
        options |= HTML_PARSE_RECOVER;
    return parse(htmlNewParserCtxt, htmlCtxtReadMemory, bytes, encoding, options);
}

QString toString(const xmlChar* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

/// An attribute's value, which may refer to entities. Only those declared in the document itself
/// are expanded, since the parser has read nothing from elsewhere, and only as far as a small
/// bound: from the first reference that would pass it on, references stay as they were written.
class AttributeValue {
public:
    explicit AttributeValue(const xmlNode* nodes) {
        for (const xmlNode* node = nodes; node; node = node->next) {
            const qsizetype before = _text.size();
            // A node that does not fit is taken back whole. With 4000 characters so far and a
            // reference that expands to 100, the text passes 4096, is cut back to 4000 and gets
            // the reference as written. Plain text beyond the bound is still added in full.
            if (_expanding && !append(node, 0)) {
                _text.truncate(before);
                _expanding = false;
            }
            if (!_expanding)
                _text += asWritten(node);
        }
    }

    const QString& text() const { return _text; }

private:
    static constexpr int kDeepestEntity = 8;
    static constexpr qsizetype kLongestText = 4096;

    static QString asWritten(const xmlNode* node) {
        if (node->type == XML_ENTITY_REF_NODE)
            return '&' + toString(node->name) + ';';
        return toString(node->content);
    }

    /// False when the node's text does not fit.
    bool append(const xmlNode* node, int depth) {
        if (node->type != XML_ENTITY_REF_NODE) {
            _text += toString(node->content);
            return _text.size() <= kLongestText;
        }
        const xmlEntity* entity = xmlGetDocEntity(node->doc, node->name);
        // Depth starts at 0, so eight nested levels expand and a ninth is refused, which also ends
        // entities that refer to each other in a circle. Content without child nodes is refused
        // because expanding it would silently lose the text; an entity with empty content just
        // adds nothing.
        if (!entity || entity->etype != XML_INTERNAL_GENERAL_ENTITY || depth == kDeepestEntity ||
            (!entity->children && entity->content && *entity->content))
            return false;
        for (const xmlNode* part = entity->children; part; part = part->next) {
            if (!append(part, depth + 1))
                return false;
        }
        return true;
    }

    QString _text;
    bool _expanding = true;
};

MarkupElement toElement(const xmlNode& node) {
    MarkupElement element;
    element.name = toString(node.name);
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        // libxml2 keeps a declared XML prefix apart from the name, so href and xlink:href share a
        // key here and the later one stays.
        element.attributes.insert(toString(attribute->name),
                                  AttributeValue(attribute->children).text());
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            element.children.push_back(toElement(*child));
    }
    return element;
}

ParsedMarkup toMarkup(const Document& document) {
    ParsedMarkup markup{std::nullopt, document.error};
    if (const xmlNode* root = xmlDocGetRootElement(document.tree.get()))
        markup.root = toElement(*root);
    return markup;
}

} // namespace

ParsedMarkup parseXML(const QByteArray& bytes) {
    // No encoding is given, so the parser takes it from the bytes. As XML_PARSE_NOENT is not set,
    // entity references in attributes stay nodes of their own, for AttributeValue to expand.
    const Document document = parse(xmlNewParserCtxt, xmlCtxtReadMemory, bytes, nullptr, 0);
    // An error in a well-formed document is mostly an entity of a document type that was not
    // loaded, and the parser has dropped it from the text.
    if (!document.error.isEmpty())
        return {std::nullopt, document.error};
    return toMarkup(document);
}

ParsedMarkup parseHTML(const QByteArray& bytes, Tidying tidying) {
    return toMarkup(tidy(bytes, nullptr, tidying));
}

ParsedMarkup parseHTML(const QString& text, Tidying tidying) {
    return toMarkup(tidy(text.toUtf8(), "UTF-8", tidying));
}

std::optional<QByteArray> tidiedXML(const QString& html) {
    const Document document = tidy(html.toUtf8(), "UTF-8", Tidying::HTMLAndXML);
    if (!xmlDocGetRootElement(document.tree.get()))
        return std::nullopt;
    // Makes the page's meta charset agree with the bytes written below.
    htmlSetMetaEncoding(document.tree.get(), reinterpret_cast<const xmlChar*>("UTF-8"));

    const Owned<xmlBuffer> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlSaveCtxt* const saver = xmlSaveToBuffer(buffer.get(), "UTF-8", XML_SAVE_XHTML);
    if (!saver)
        return std::nullopt;
    xmlSaveDoc(saver, document.tree.get());
    // Closing flushes the rest into the buffer, so it must come before the buffer is read.
    if (xmlSaveClose(saver) < 0)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                      xmlBufferLength(buffer.get()));
}

} // namespace vandrel
