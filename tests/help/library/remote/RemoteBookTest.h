#pragma once

#include "platform/desktop/Files.h"
#include "support/Installation.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <QDir>

namespace vandrel::test {

/// A registered book with a network copy on a loopback server, and the network switched on.
class RemoteBookTest : public testing::Test, public Installation {
protected:
    RemoteBookTest() { startRun(); }

    /// A new run of the program, with an empty cache.
    static void startRun() {
        CacheController::discardSharedCacheController();
        QDir(inCache()).removeRecursively();
        enterBooks();
        registry().setAllowNetworkAccess(true);
        registry().setIsConnected(true);
    }

    /// Every kind of answer that must never be saved, for a file whose content is `body`.
    std::map<std::string, HttpAnswer> badAnswers(const std::string& body) const {
        return {{"error", {.status = 500, .body = body}},
                {"partial", {.status = 206, .body = body}},
                {"cut off", {.body = body, .delivery = HttpAnswer::Delivery::CutOff}},
                {"cut off without a length",
                 {.body = body, .delivery = HttpAnswer::Delivery::CutOffWithoutLength}},
                {"hang-up", {.delivery = HttpAnswer::Delivery::HangUp}},
                {"redirect to a file", HttpAnswer::Redirect("file://" + index.toStdString())}};
    }

    static QByteArray contentsOf(const QString& path) {
        return readRegularFile(path).value_or("(missing)");
    }
    static QStringList cachedFiles() { return QDir(inCache("Mail")).entryList(QDir::Files); }

    LoopbackServer server;
    const QString root = QString::fromStdString(server.URL("/books/"));
    const FixtureBook book{inUserHelp("Mail"), "Mail"};
    const QString index = book.addRemoteRoot(root);
    const QString indexCopy = inCache("Mail/Book.helpindex");
    const QByteArray freshIndex = helpIndexWithRemoteRoot("http://fresh.invalid/");
};

} // namespace vandrel::test
