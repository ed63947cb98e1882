#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <chrono>
#include <cstdint>

namespace vandrel {

/// Who is behind a load. Only the engine's own observations set it; a page cannot.
struct Requester {
    enum class Kind {
        Host,      ///< the program itself
        RealClick, ///< the user, with the mouse or the keyboard
        Page,      ///< a page's markup or scripts, or a server's redirect
    };

    Kind kind = Kind::Host;
    /// For a real click on a link, the document that holds the link.
    QUrl linkingPage = {};
    /// For a real click, the other documents that may have had a hand in the link: every one above
    /// it, up to the main frame's, and any elsewhere in the view that can reach into it. An empty
    /// URL stands for one that is not known.
    QList<QUrl> surroundingPages = {};
    /// For a real click, false when a page, not the user or the program, put the view's document
    /// there so shortly before the press that began the click that the user may have aimed at the
    /// one before.
    bool isOnSettledPage = true;
};

struct WebRequest {
    /// How an http or https URL is fetched.
    enum class Route {
        /// By the engine. Only the main frame's status and failure are reported.
        Engine,
        /// Through the shared URL cache, as is everything that the page names by a relative URL.
        /// Every status and failure is reported before anything is shown.
        SharedCache,
    };

    enum class CachePolicy { Default, CacheElseLoad, CacheOnly };

    QUrl url;
    Requester requester = {};
    Route route = Route::Engine;

    // For Route::SharedCache only.
    CachePolicy cachePolicy = CachePolicy::Default;
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    QMap<QByteArray, QByteArray> headers = {};
};

struct WebResponse {
    QUrl url;
    /// Empty when it is not known.
    QString mimeType = {};
    /// -1 when it is not known.
    std::int64_t expectedLength = -1;
    /// 0 for an answer that did not come by HTTP.
    int httpStatus = 0;
};

} // namespace vandrel
