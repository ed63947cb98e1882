#pragma once

#include "help/search/KnowledgeBaseSearchController.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace vandrel {

class HelpBook;

/// The host's boolean preference for knowledge-base searches. While it is absent the request is
/// made, but its articles are not shown.
inline constexpr char INCLUDE_KB_SEARCHES[] = "LXIncludesKBSearches";

/// Starts the knowledge-base request that goes with a search, when the machine is connected and the
/// host allows it. What a book does not say stays as the request before left it.
class KnowledgeBaseRequests {
public:
    KnowledgeBaseRequests();

    KnowledgeBaseSearchController& controller() { return _controller; }

    /// For a search of the one book with that title, which need not be registered.
    void askForSearchedBook(const QString& query, const QString& title);
    /// For a search of all books, made from a page of `book`.
    void askForCurrentBook(const QString& query, const HelpBook& book);
    void askWithDefaults(const QString& query);

private:
    void ask(const QString& query, const QString& title, const std::optional<HelpBook>& book);

    KnowledgeBaseSearchController _controller;
    QUrl _tendlineIcon;
};

} // namespace vandrel
