#pragma once

#include "help/library/url/HelpURL.h"
#include "help/view/loading/WebHelpProtocolHandler.h"

#include <QString>

namespace vandrel {

class CurrentPage;
class SearchDispatcher;

inline constexpr QLatin1StringView TOPIC_LIST_CSS_FILE{"topicList.css"};
inline constexpr QLatin1StringView ORVEX_TOPIC_LIST_CSS{"OrvexTopicListCSS"};
inline constexpr QLatin1StringView ORVEX_TOPIC_LIST_OTHER{"OrvexTopicListOther"};

/// Writes the page of a "topic_list" URL into the cache folder. Where a name or a title is empty,
/// the default file and the current book are meant.
class TopicListWriter {
public:
    TopicListWriter(const CurrentPage& page, SearchDispatcher& searches)
        : _page(page), _searches(searches) {}

    /// Answers the page's file, which stays empty when there is no template or no cache folder.
    QUrl write(const HelpURL::Arguments& arguments);

    /// The book's template, else the framework's. A template that is named must be the book's own;
    /// otherwise the answer is empty.
    QString pathToTopicListTemplate(const QString& name, const QString& bookTitle) const;

    /// The book's style sheet, else the framework's. A name may lead into another registered book
    /// or to the framework's resources, but nowhere else.
    QString pathToTopicListStyleSheet(const QString& name, const QString& bookTitle) const;

private:
    /// The book's localisation folder and its own; none when there is no such book.
    QStringList foldersOfBook(const QString& title) const;

    const CurrentPage& _page;
    SearchDispatcher& _searches;
};

} // namespace vandrel
