/*
 * Translates between the URLs that the layer works with and those that the engine is given, and
 * compares URLs whatever their spelling. One table of private schemes drives the registration and
 * both translations, so a new row reaches them all. toEngineURL() picks a private scheme from the
 * request's URL and route, and fromEngineURL() recovers both. registerAnsweredSchemes() must run
 * before the application object is created, because the engine fixes its schemes when it starts.
 */
#include "platform/web/engine/EngineURLs.h"

#include "platform/desktop/URLText.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEngineUrlScheme>

#include <array>

namespace vandrel {

namespace {

struct PrivateScheme {
    const char* name;
    const char* standsFor;
    int defaultPort;
    QWebEngineUrlScheme::Flags flags;
};

constexpr int kNoPort = QWebEngineUrlScheme::PortUnspecified;

// None is CorsEnabled: that would let any page read any host through it.
constexpr std::array<PrivateScheme, 3> kPrivateSchemes{{
    {"vandrel-http", "http", 80, {}},
    {"vandrel-https", "https", 443, QWebEngineUrlScheme::SecureScheme},
    {"vandrel-file", "file", kNoPort,
     QWebEngineUrlScheme::Flags(QWebEngineUrlScheme::LocalScheme) |
         QWebEngineUrlScheme::LocalAccessAllowed},
}};

// For a local file the name decides: /docs/README needs a private scheme, /docs/a.html does not.
// For other URLs the route decides.
bool needsPrivateScheme(const WebRequest& request) {
    if (request.url.isLocalFile())
        return QFileInfo(request.url.path()).suffix().isEmpty();
    return request.route == WebRequest::Route::SharedCache;
}

// Brings equivalent spellings to one string, which serves for comparison and not for loading. For
// http, user@host:80#top becomes host/ after the scheme: user, default port and fragment go, and
// the empty path turns into a slash.
QString comparableForm(const QUrl& given) {
    QUrl url = given.adjusted(QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    // For files the path is cleaned and a host is ignored, so /docs/x/../a.html equals
    // /docs/a.html.
    if (url.isLocalFile())
        return QDir::cleanPath(url.path()) + '?' + url.query(QUrl::FullyDecoded);
    for (const PrivateScheme& scheme : kPrivateSchemes) {
        if (url.scheme() == scheme.standsFor && url.port() == scheme.defaultPort)
            url.setPort(-1);
    }
    if (isWebURL(url))
        url = url.path().isEmpty() ? url.resolved(QUrl("/?" + url.query(QUrl::FullyEncoded)))
                                   : url.adjusted(QUrl::NormalizePathSegments);
    // A bare question mark at the end counts as no query.
    if (url.query().isEmpty())
        url.setQuery(QString());
    return QUrl::fromPercentEncoding(url.toEncoded());
}

} // namespace

QByteArrayList answeredSchemes() {
    QByteArrayList names{HelpScheme};
    for (const PrivateScheme& scheme : kPrivateSchemes)
        names.append(scheme.name);
    return names;
}

void registerAnsweredSchemes() {
    QWebEngineUrlScheme::registerScheme(QWebEngineUrlScheme(HelpScheme));
    for (const PrivateScheme& entry : kPrivateSchemes) {
        QWebEngineUrlScheme scheme(entry.name);
        // The syntax decides how the engine parses the rest of the URL. The file scheme has no
        // host, so it must not be registered with one.
        scheme.setSyntax(entry.defaultPort == kNoPort ? QWebEngineUrlScheme::Syntax::Path
                                                      : QWebEngineUrlScheme::Syntax::HostAndPort);
        scheme.setDefaultPort(entry.defaultPort);
        scheme.setFlags(entry.flags);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
}

bool canEngineLoad(const QUrl& url) {
    static const QByteArrayList schemes =
        answeredSchemes() + QByteArrayList{"about", "blob", "data", "file", "http", "https"};
    // Schemes such as mailto: are not in the list, and neither is the empty scheme of a relative
    // URL.
    return schemes.contains(url.scheme().toLatin1());
}

QUrl toEngineURL(const WebRequest& request) {
    QUrl url = request.url;
    if (url.isLocalFile())
        url.setAuthority(QString());
    if (needsPrivateScheme(request)) {
        for (const PrivateScheme& scheme : kPrivateSchemes) {
            if (request.url.scheme() == scheme.standsFor)
                url.setScheme(scheme.name);
        }
    }
    return url;
}

WebRequest fromEngineURL(const QUrl& url) {
    WebRequest request{url, {Requester::Kind::Page}};
    for (const PrivateScheme& scheme : kPrivateSchemes) {
        if (url.scheme() != scheme.name)
            continue;
        request.url.setScheme(scheme.standsFor);
        // The default port is left out again, so 443 under vandrel-https does not show up in the
        // https URL.
        if (url.port() == scheme.defaultPort)
            request.url.setPort(-1);
        // A file was given its private scheme for its missing extension and not for its route, so
        // the route stays as it is.
        if (!request.url.isLocalFile())
            request.route = WebRequest::Route::SharedCache;
    }
    return request;
}

// Private schemes are not undone here, so a URL from the engine has to pass through
// fromEngineURL() first.
bool isSameDocument(const QUrl& a, const QUrl& b) {
    return comparableForm(a) == comparableForm(b);
}

bool isSameURL(const QUrl& a, const QUrl& b) {
    return isSameDocument(a, b) && a.fragment(QUrl::FullyDecoded) == b.fragment(QUrl::FullyDecoded);
}

} // namespace vandrel
