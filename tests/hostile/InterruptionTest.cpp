#include "help/library/util/FrameworkPrefs.h"
#include "help/library/util/HelpFolders.h"
#include "hostile/SteppedProgram.h"
#include "indexer/BookIndexer.h"
#include "platform/desktop/Files.h"
#include "support/Installation.h"
#include "support/LoopbackServer.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

#include <vandrel/Preferences.h>

#include <gmock/gmock.h>

#include <QDirIterator>
#include <QProcess>

#include <array>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vandrel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

#ifdef __SANITIZE_ADDRESS__
/// Programs start slowly under the sanitizer, so only some of the moments are tried.
constexpr int kStride = 5;
#else
constexpr int kStride = 1;
#endif

/// What an earlier run has left in the home.
enum class Home { Fresh, WithoutTheNewestBook, OfAnOlderProgram };

void PrintTo(Home home, std::ostream* out) {
    constexpr std::array names{"Fresh", "WithoutTheNewestBook", "OfAnOlderProgram"};
    *out << names.at(static_cast<std::size_t>(home));
}

/// What the windowless viewer prints.
std::string visit() {
    QProcess viewer;
    viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    viewer.start(WINDOWLESS_VIEWER_PROGRAM, {});
    EXPECT_TRUE(viewer.waitForFinished());
    EXPECT_TRUE(viewer.exitStatus() == QProcess::NormalExit && viewer.exitCode() == 0);
    return viewer.readAll().toStdString();
}

QDateTime longAgo() {
    return {{2004, 3, 1}, {12, 0}};
}

/// The files that a viewer writes beside the cache, the Help Center and the preferences, by path
/// from the home.
QStringList writtenFiles() {
    QStringList files;
    for (const QString& folder : {Installation::inCache(), Installation::inCache("Web"),
                                  Installation::inUserHelp(), homePath() + "/.config"}) {
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            files << QString(folder + '/' + name).mid(homePath().size());
    }
    return files;
}

/// The book "Web", which has a table of contents and a newer index on a server, and "Newest".
class InterruptionTest : public testing::Test {
protected:
    InterruptionTest() : web(Installation::inSystemHelp("Web"), "Web") {
        web.addFile("toctmpl.htm", "<p><!-- OrvexTOCRowBegin -->OrvexTitle<!-- OrvexTOCRowEnd -->");
        web.addFile("chapter/index.html", htmlPage({}, {}, {{"OrvexTitle", "A Chapter"}}));
        server.Serve("/Web.helpindex", indexWithPage(web, "Downloaded", server.URL()));
        indexWithPage(web, "Installed", server.URL());

        // A change of language would have the Help Center written anew, whatever was left of it.
        FrameworkPrefs prefs;
        prefs.setValueForKey(Preferences::userLanguages().value(0), PREVIOUS_LANGUAGE_KEY);
        prefs.synchronize();

        prepare(Home::Fresh);
        undisturbed = visit();
        undisturbedFiles = writtenFiles();
        EXPECT_THAT(undisturbed,
                    AllOf(HasSubstr("A Chapter"), HasSubstr(">Newest<"),
                          HasSubstr("Newest: Printers"), HasSubstr("Web: Downloaded")));
    }

    static std::string indexWithPage(const FixtureBook& book, const QString& title,
                                     const std::string& remoteRoot = {}) {
        book.addPage("page.html", title, "printer");
        return ReadFile(indexer::indexBook(book.folder().toStdString(),
                                           {.remoteRoot = QString::fromStdString(remoteRoot)})
                            .file);
    }

    static void removeNewestBookAndCaches() {
        for (const QString& folder : {Installation::inCache(), Installation::inUserHelp("Newest")})
            QDir(folder).removeRecursively();
        QFile::remove(GetPathToHelpCenter());
    }

    static void addNewestBook() {
        indexWithPage({Installation::inUserHelp("Newest"), "Newest"}, "Printers");
    }

    static void prepare(Home home) {
        removeNewestBookAndCaches();
        if (home != Home::Fresh) {
            visit();
            setModificationDate(GetPathToHelpCenter(), longAgo());
        }
        if (home == Home::OfAnOlderProgram)
            setModificationDate(Installation::inCache("TOCCache.plist"), longAgo());
        addNewestBook();
    }

    static SteppedProgram start(const QStringList& commandLine) {
        return {commandLine,
                {GetPathToUserCacheFolder(), Installation::inCache(), Installation::inCache("Web"),
                 Installation::inUserHelp()}};
    }

    /// A lock whose owner had no time to write its name is respected for half a minute.
    static void letLocksExpire() {
        QDirIterator locks(Installation::inCache(), {"*.lock"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (locks.hasNext())
            setModificationDate(locks.next(), longAgo());
    }

    Installation installation;
    LoopbackServer server;
    const FixtureBook web;
    std::string undisturbed;
    QStringList undisturbedFiles;
};

class InterruptedViewerTest : public InterruptionTest, public testing::WithParamInterface<Home> {};

TEST_P(InterruptedViewerTest, KilledAtAnyMomentItLeavesAHomeThatWorks) {
    int moment = 1;
    for (;; moment += kStride) {
        prepare(GetParam());
        if (!start({WINDOWLESS_VIEWER_PROGRAM}).makeChanges(moment))
            break;
        letLocksExpire();
        EXPECT_TRUE(visit() == undisturbed) << "killed after change " << moment;
        // Nothing that it was writing as it was killed is left.
        EXPECT_EQ(writtenFiles(), undisturbedFiles) << "killed after change " << moment;
    }
    EXPECT_GT(moment, 10);
}

TEST_P(InterruptedViewerTest, AnotherMayComeAndGoAtAnyMoment) {
    int moment = 1;
    for (;; moment += kStride) {
        SCOPED_TRACE(testing::Message() << "held after change " << moment);
        prepare(GetParam());
        SteppedProgram first = start({WINDOWLESS_VIEWER_PROGRAM});
        if (!first.makeChanges(moment))
            break;
        // Only one of them downloads at a time.
        const QString second = QString::fromStdString(visit()).replace("Installed", "Downloaded");
        EXPECT_TRUE(second.toStdString() == undisturbed);
        EXPECT_TRUE(first.finish());
        EXPECT_TRUE(visit() == undisturbed);
    }
    EXPECT_GT(moment, 10);
}

INSTANTIATE_TEST_SUITE_P(, InterruptedViewerTest,
                         testing::Values(Home::Fresh, Home::WithoutTheNewestBook,
                                         Home::OfAnOlderProgram),
                         testing::PrintToStringParamName());

TEST_F(InterruptionTest, AViewerThatQuitsLastDoesNotHideABookThatAnotherHasFound) {
    removeNewestBookAndCaches();
    Installation::enterBooks();
    addNewestBook();
    ASSERT_EQ(visit(), undisturbed);
    Installation::restart();
    EXPECT_EQ(visit(), undisturbed);
}

TEST_F(InterruptionTest, LumendexKilledOnItsWayToTheHelpCenterLeavesAHomeThatWorks) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(homePath()));
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine brings an operator delete of its own.
    qputenv("ASAN_OPTIONS", "new_delete_type_mismatch=0");

    bool hasArrived = false;
    for (int moment = 1; !hasArrived; ++moment) {
        prepare(Home::WithoutTheNewestBook);
        ASSERT_TRUE(start({LUMENDEX_PROGRAM, "help:goto_helpcenter"}).makeChanges(moment));
        hasArrived = readRegularFile(GetPathToHelpCenter()).value_or("").contains("Newest");
        EXPECT_TRUE(visit() == undisturbed) << "killed after change " << moment;
    }
}

/// The names in a folder, hidden ones too.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

/// Files beside an index that look like what a run leaves when it is killed, and are not.
class LookalikeFiles {
public:
    explicit LookalikeFiles(const std::filesystem::path& index) {
        const std::filesystem::path folder = index.parent_path();
        const std::string name = index.filename();
        // What another program might have called a copy.
        _outside.Write(folder / (name + ".AbC123"), "mine");
        // A run that is still writing holds its lock.
        _locked = open(_outside.Write(folder / ('.' + name + ".XyZ789.partial"), "").c_str(),
                       O_RDONLY | O_CLOEXEC);
        flock(_locked, LOCK_EX);
        std::filesystem::create_symlink(_outside.Write("kept", "mine"),
                                        folder / ('.' + name + ".LiNk00.partial"));
        std::filesystem::create_directory(folder / ('.' + name + ".FoLdEr.partial"));
        if (geteuid() == 0) {
            const std::filesystem::path theirs = folder / ('.' + name + ".ThEiRs.partial");
            _outside.Write(theirs, "");
            EXPECT_EQ(chown(theirs.c_str(), 4242, 4242), 0);
        }
    }
    ~LookalikeFiles() { close(_locked); }
    LookalikeFiles(const LookalikeFiles&) = delete;
    LookalikeFiles& operator=(const LookalikeFiles&) = delete;

    bool outsideIsWhole() const { return ReadFile(_outside / "kept") == "mine"; }

private:
    TempFolder _outside;
    int _locked;
};

TEST(InterruptedIndexerTest, KilledAtAnyMomentItLeavesTheOldIndexOrTheNewAndNothingElse) {
    for (const indexer::Format format : {indexer::Format::Helpindex, indexer::Format::Idx}) {
        const TempFolder temporary;
        const FixtureBook book(QString::fromStdString(temporary / "Book"), "Book", {}, "old");
        const auto index = [&] { return indexer::indexBook(temporary / "Book", {format}).file; };
        const std::string before = ReadFile(index());
        book.addPage("new.html", "New", "new");
        const std::filesystem::path file = index();
        // An idx file holds the time of its making, so only its size is known.
        const std::uintmax_t newSize = file_size(file);
        const LookalikeFiles lookalikes(file);
        // A run of the other kind clears up too.
        const auto indexOtherKind = [&] {
            indexer::indexBook(temporary / "Book",
                               {format == indexer::Format::Idx ? indexer::Format::Helpindex
                                                               : indexer::Format::Idx});
        };
        indexOtherKind();
        const std::set<std::string> names = namesIn(temporary / "Book");

        const QString formatName = format == indexer::Format::Idx ? "idx" : "helpindex";
        for (int moment = 1;; ++moment) {
            SCOPED_TRACE(testing::Message() << "killed after change " << moment);
            temporary.Write(file, before);
            if (!SteppedProgram({INDEXER_PROGRAM, "--format", formatName, book.folder()},
                                {book.folder()})
                     .makeChanges(moment))
                break;
            const std::string left = ReadFile(file);
            EXPECT_TRUE(left == before || left.size() == newSize);
            indexOtherKind();
            EXPECT_EQ(namesIn(temporary / "Book"), names);
        }
        EXPECT_FALSE(ReadFile(file) == before);
        EXPECT_TRUE(lookalikes.outsideIsWhole());
    }
}

TEST(FullDiskTest, TheIndexerGivesTheReasonAndLeavesTheOldIndexAndNothingElse) {
    for (const char* format : {"helpindex", "idx"}) {
        const SmallDisk disk(1 << 20);
        if (!disk.isMounted())
            GTEST_SKIP() << "this process may not mount a disk";
        const FixtureBook book(QString::fromStdString(disk / "Book"), "Book", {}, "old");
        const std::filesystem::path file =
            indexer::indexBook(disk / "Book", {.format = format == std::string("idx")
                                                             ? indexer::Format::Idx
                                                             : indexer::Format::Helpindex})
                .file;
        const std::string before = ReadFile(file);
        book.addPage("new.html", "New", "new");
        disk.Fill();
        const std::set<std::string> names = namesIn(disk / "Book");

        QProcess indexer;
        indexer.start(INDEXER_PROGRAM, {"--format", format, book.folder()});
        ASSERT_TRUE(indexer.waitForFinished());
        EXPECT_EQ(indexer.exitCode(), 1);
        EXPECT_EQ(indexer.readAllStandardError().toStdString(),
                  "vandrel-index: cannot write " + file.string() + ": No space left on device\n");
        EXPECT_EQ(ReadFile(file), before);
        EXPECT_EQ(namesIn(disk / "Book"), names);
    }
}

} // namespace
} // namespace vandrel::test
