#pragma once

#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace vandrel {

class CurrentPage;
class HistoryItem;

/// Enters searches and anchor lookups in the web view's back-forward list, as help: URLs that are
/// dispatched again when the user returns to them.
class SearchHistory {
public:
    enum class Kind { Search, Anchor };

    struct Request {
        Kind kind;
        /// The query, or the anchor's name.
        QString text;
        /// Empty unless exactly one book was meant.
        QString book;

        Request(Kind kind, QString text, const QStringList& books);
        QUrl url() const;
    };

    explicit SearchHistory(const CurrentPage& page) : _page(page) {}

    /// Whether the list holds an entry for the request.
    bool contains(const Request& request) const;
    /// Makes an entry for the request the current one, unless the current one is that already.
    void add(const Request& request);

    /// The request behind an entry's URL. Parsing the URL would not always give it back: that trims
    /// the text, decomposes it, and ends it at the word "bookid".
    std::optional<Request> requestWithURL(const QUrl& url) const;

private:
    struct Entry {
        std::weak_ptr<HistoryItem> item;
        Request request;
    };

    const CurrentPage& _page;
    std::vector<Entry> _entries;
};

} // namespace vandrel
