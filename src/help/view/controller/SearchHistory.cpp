/*
 * Puts searches and anchor lookups into the web view's back-forward list under help: URLs and
 * remembers the request behind each item. add() stores the item and its request as a pair, and
 * requestWithURL() later finds the request by comparing URLs. The pairs hold their items weakly,
 * so remembering a request does not keep its history item alive.
 */
#include "help/view/controller/SearchHistory.h"

#include "help/view/Wording.h"
#include "help/view/controller/HelpViewControllerConvenienceMethods.h"
#include "help/view/controller/WebBackForwardListAdditions.h"
#include "help/view/loading/CurrentPage.h"

#include <vandrel/HistoryItem.h>
#include <vandrel/WebView.h>

namespace vandrel {
namespace {

QString quoted(const QString& value) {
    return u'\'' + percentEscaped(value, QLatin1StringView("%#'?[]")) + u'\'';
}

} // namespace

SearchHistory::Request::Request(Kind kind, QString text, const QStringList& books)
    : kind(kind), text(std::move(text)), book(books.size() == 1 ? books.first() : QString()) {}

QUrl SearchHistory::Request::url() const {
    // A search for printer in the one book Mail builds help:search='printer' bookID='Mail'. With
    // no book or with several, the bookID part is left out.
    QString url = (kind == Kind::Search ? "help:search=" : "help:anchor=") + quoted(text);
    if (!book.isEmpty())
        url += " bookID=" + quoted(book);
    return URLWithUnescapedString(url);
}

bool SearchHistory::contains(const Request& request) const {
    return findEntryForURL(_page.webView().backForwardList(), request.url()) != nullptr;
}

void SearchHistory::add(const Request& request) {
    BackForwardList& list = _page.webView().backForwardList();
    const auto item = std::make_shared<HistoryItem>(request.url());
    // Going back to an entry runs its request again; a second entry would trap the user there.
    if (list.currentItem() && list.currentItem()->url() == item->url())
        return;
    item->setAlternateTitle(request.kind == Kind::Search ? searchResultsTitle(request.text)
                                                         : searchResultsTitle());
    list.addItem(item);

    // Items that are gone leave expired pointers behind, so their records are dropped before a new
    // one is added.
    std::erase_if(_entries, [](const Entry& entry) { return entry.item.expired(); });
    _entries.push_back({item, request});
}

std::optional<SearchHistory::Request> SearchHistory::requestWithURL(const QUrl& url) const {
    for (const Entry& entry : _entries) {
        // lock() keeps the item alive while its URL is compared, and gives null for an item that
        // is gone.
        if (const auto item = entry.item.lock(); item && item->url() == url)
            return entry.request;
    }
    return std::nullopt;
}

} // namespace vandrel
