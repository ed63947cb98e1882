#pragma once

#include "platform/desktop/TextEncoding.h"

#include <QHash>
#include <QString>
#include <QUrl>

namespace vandrel {

/// Asks the registry about the books of one search's hits, and remembers the answers, since most
/// hits share a book. Keep it no longer than the search.
class BookFinder {
public:
    /// What a result shows of its book.
    struct Book {
        QString title;
        QString font;
        QUrl icon;
    };

    /// All empty for a page outside every book.
    Book bookHolding(const QUrl& page);

    /// The charset that the book's title page declares, else ISO Latin-1.
    TextEncoding encodingOfBook(const QString& title);

private:
    QHash<QString, Book> _booksByFolder;
    QHash<QString, TextEncoding> _encodingsByTitle;
};

} // namespace vandrel
