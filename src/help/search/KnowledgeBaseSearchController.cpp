/*
 * Builds a search URL from a template, a product, a version and a query, and keeps at most one
 * KBLoadDelegate at work on it. doSearch() destroys the old delegate before it makes the next. The
 * delegate later calls back through setIsSearching() and setResultArray(), and the latter stores
 * the articles before it posts, so that observers find them in place.
 */
#include "help/search/KnowledgeBaseSearchController.h"

#include "help/library/model/KnowledgeBaseDefaults.h"
#include "help/search/KBLoadDelegate.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/URLText.h"

#include <vandrel/NotificationCenter.h>

namespace vandrel {

namespace {

constexpr QLatin1String PRODUCT_KEY("'product'");
constexpr QLatin1String QUERY_KEY("'query'");
constexpr QLatin1String kSystemProduct("Tellura");

QString unchanged(const QString& value) {
    return value;
}

QString escapedAsQueryValue(const QString& value) {
    return percentEscaped(value, QLatin1String("&#+=%"));
}

} // namespace

KnowledgeBaseSearchController::KnowledgeBaseSearchController() {
    resetToOrvexDefaults();
    readDiagnosticSwitches();
}

// Defaulted here because the header only declares KBLoadDelegate, and the unique_ptr needs the
// whole type to delete it.
KnowledgeBaseSearchController::~KnowledgeBaseSearchController() = default;

void KnowledgeBaseSearchController::resetToOrvexDefaults() {
    _product = ORVEX_KB_PRODUCT_DEFAULT_VALUE;
    _version = ORVEX_KB_VERSION_DEFAULT_VALUE;
    _baseURLString = ORVEX_KB_URL_DEFAULT_VALUE();
}

void KnowledgeBaseSearchController::doSearch() {
    debugLog("compStr = " + compositedQueryString());
    cancel();
    const std::optional<QUrl> url = parseURL(percentEscaped(_filledTemplate(escapedAsQueryValue)));
    _isSearching = url && isWebURL(*url);
    if (_isSearching)
        _kbDelegate = std::make_unique<KBLoadDelegate>(*this, *url);
}

void KnowledgeBaseSearchController::doSearchWithQuery(const QString& query) {
    _query = query;
    doSearch();
}

void KnowledgeBaseSearchController::doSearchWithQueryProductVersionBaseURL(const QString& query,
                                                                           const QString& product,
                                                                           const QString& version,
                                                                           const QString& baseURL) {
    // These values stay in force for later searches, until a setter or resetToOrvexDefaults()
    // changes them.
    _baseURLString = baseURL;
    _product = product;
    _version = version;
    doSearchWithQuery(query);
}

void KnowledgeBaseSearchController::cancel() {
    _kbDelegate.reset();
}

QString KnowledgeBaseSearchController::compositedQueryString() const {
    return _filledTemplate(unchanged);
}

void KnowledgeBaseSearchController::setResultArray(const QList<KnowledgeBaseArticle>& results) {
    _results = results;
    NotificationCenter::shared().post(KnowledgeBaseSearchHasNewResultsNotification, this);
}

// The product goes in first, so the text 'product' inside a query stays as typed. For the system
// product its placeholder becomes empty and each "!" turns into "-": the query "print!draft" with
// version "10" gives "print-draft 10". The version is joined before escaping, so both are escaped
// as one value. When query and version are both empty, the 'query' placeholder stays.
QString KnowledgeBaseSearchController::_filledTemplate(QString (*escape)(const QString&)) const {
    const bool isSystemProduct = _product == kSystemProduct;
    QString url = _baseURLString;
    url.replace(PRODUCT_KEY, isSystemProduct ? QString() : escape(_product), Qt::CaseInsensitive);

    QString query = _version.isEmpty() ? _query : _query + u' ' + _version;
    if (isSystemProduct)
        query.replace(u'!', u'-');
    if (!query.isEmpty())
        url.replace(QUERY_KEY, escape(query), Qt::CaseInsensitive);
    return url;
}

} // namespace vandrel
