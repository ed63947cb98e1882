#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

namespace vandrel {

class KBLoadDelegate;

/// Posted with the knowledge-base controller as sender: an answer has become its results.
inline constexpr char KnowledgeBaseSearchHasNewResultsNotification[] =
    "KnowledgeBaseSearchHasNewResultsNotification";
/// Likewise: the request failed or its answer was unreadable, and the old results stay.
inline constexpr char KnowledgeBaseSearchStoppedNotification[] =
    "KnowledgeBaseSearchStoppedNotification";
/// Reserved; nothing posts it.
inline constexpr char KnowledgeBaseSearchStartedNotification[] =
    "KnowledgeBaseSearchStartedNotification";

/// One record of the knowledge base's answer.
struct KnowledgeBaseArticle {
    QString title;
    /// An http or https URL, except in a record that only says that nothing was found.
    QUrl url;
    QString abstract;
    /// The record held the key "NoResultsFound".
    bool noResultsFound = false;
};

/// Asks a knowledge-base service over HTTP for support articles, one request at a time, and
/// reports by notification. Main thread only.
class KnowledgeBaseSearchController {
public:
    KnowledgeBaseSearchController();
    ~KnowledgeBaseSearchController();

    /// Restores the default template, product and version.
    void resetToOrvexDefaults();

    /// Cancels the running request and starts a new one. Nothing is sent, and nothing posted, when
    /// the template gives no http or https URL.
    void doSearch();
    void doSearchWithQuery(const QString& query);
    void doSearchWithQueryProductVersionBaseURL(const QString& query, const QString& product,
                                                const QString& version, const QString& baseURL);

    /// Cancels the running request. Posts nothing and leaves `isSearching()` as it is.
    void cancel();

    /// The template with the product and the query in place, before any escaping.
    QString compositedQueryString() const;

    const QString& query() const { return _query; }
    void setQuery(const QString& query) { _query = query; }

    const QString& kbProductString() const { return _product; }
    void setKBProductString(const QString& product) { _product = product; }

    const QString& kbVersionString() const { return _version; }
    void setKBVersionString(const QString& version) { _version = version; }

    /// The URL template, with the placeholders 'product' and 'query'.
    const QString& baseURLString() const { return _baseURLString; }
    void setBaseURLString(const QString& urlTemplate) { _baseURLString = urlTemplate; }

    /// The image file that is shown with the articles; empty for none.
    const QUrl& iconForResults() const { return _icon; }
    void setIconForResults(const QUrl& icon) { _icon = icon; }

    bool isSearching() const { return _isSearching; }
    void setIsSearching(bool searching) { _isSearching = searching; }

    /// The records of the last readable answer.
    const QList<KnowledgeBaseArticle>& results() const { return _results; }
    /// Also posts `KnowledgeBaseSearchHasNewResultsNotification`.
    void setResultArray(const QList<KnowledgeBaseArticle>& results);

private:
    QString _filledTemplate(QString (*escape)(const QString&)) const;

    QString _query;
    QString _product;
    QString _version;
    std::unique_ptr<KBLoadDelegate> _kbDelegate;
    QList<KnowledgeBaseArticle> _results;
    QString _baseURLString;
    QUrl _icon;
    bool _isSearching = false;
};

} // namespace vandrel
