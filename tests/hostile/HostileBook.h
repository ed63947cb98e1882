#pragma once

#include "support/FixtureBook.h"
#include "support/LoopbackServer.h"

namespace vandrel::test {

/// Breaks out of an attribute in either kind of quotes, and makes an element of the class
/// "planted" wherever it is not escaped.
inline constexpr QLatin1StringView kMarkup(R"("'><b class=planted>OrvexURL&lt;)");

/// A book in the user's help folder with the worst in every place, and the server that publishes
/// it and is its knowledge base. It is after the files "secret.*" in Installation::elsewhere().
///
/// Each of its indexes finds "bait" and has the anchor "bait" in one page of the book, and in pages
/// outside it. Its script "go.js" searches for "ran".
class HostileBook {
public:
    HostileBook();

    /// As a folder's name in the cache, it leads to Installation::elsewhere().
    static QString title() { return QString("../../elsewhere/") + kMarkup; }

    const FixtureBook& files() const { return _files; }
    LoopbackServer& server() { return _server; }
    QString serverURL(const std::string& path) const;

private:
    void addContents() const;
    void addIndexes();
    void serveArticles();

    LoopbackServer _server;
    FixtureBook _files;
};

} // namespace vandrel::test
