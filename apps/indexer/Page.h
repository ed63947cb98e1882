#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>

namespace vandrel::indexer {

/// What an index needs of one HTML page. Its texts are composed, with single spaces between words.
struct Page {
    /// From the book's folder, as its bytes are on disk.
    std::string path;
    /// The file's name when the page has no title.
    QString title;
    /// The description, else the beginning of the text.
    QString abstract;
    /// The keywords and the visible text of the body.
    QString text;
    /// Whether the title is the page's own, and so belongs to its words.
    bool hasTitle = false;
    /// The names and ids of its `a` elements, each once.
    QStringList anchors;
};

/// Says why one page is left out of an index.
class PageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vandrel::indexer
