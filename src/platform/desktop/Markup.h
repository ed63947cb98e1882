#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

// Parsing of XML and of HTML as it is found. No document type or external entity is ever loaded.
// May be used from any thread.

namespace vandrel {

/// An element with its child elements. Text is not kept.
struct MarkupElement {
    QString name;
    QMap<QString, QString> attributes;
    std::vector<MarkupElement> children;
};

struct ParsedMarkup {
    std::optional<MarkupElement> root;
    /// The parser's last complaint, or empty. Tidying gives a root in spite of most.
    QString error;
};

enum class Tidying {
    HTML,
    /// Also repairs errors of structure.
    HTMLAndXML,
};

/// A root when the document is well formed and every entity that it uses is XML's own or declared
/// in the document itself; else an error. The document's own entities are expanded in attribute
/// values, as far as a small bound; a reference beyond it stays as it was written.
ParsedMarkup parseXML(const QByteArray& bytes);

/// Reads HTML as a well-formed tree with lower-case names, in the charset that it seems to have.
ParsedMarkup parseHTML(const QByteArray& bytes, Tidying tidying);
/// The same for a page that is decoded already; a charset that it declares is ignored.
ParsedMarkup parseHTML(const QString& text, Tidying tidying);

/// The page tidied into well-formed XML that is, and declares itself to be, UTF-8.
std::optional<QByteArray> tidiedXML(const QString& html);

} // namespace vandrel
