#include "help/library/util/FrameworkPrefs.h"
#include "help/library/util/HelpFolders.h"
#include "help/view/HelpWindowTest.h"
#include "platform/desktop/Bundle.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/PropertyList.h"
#include "support/Engine.h"
#include "support/FaultyFileSystem.h"

#include <vandrel/FrameworkException.h>

#include <QDirIterator>

#include <array>
#include <optional>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// The files that the viewer keeps outside its cache folder, and the list of books in it, on a disk
// that has no room left and under a link that a book has planted.

namespace vandrel::test {
namespace {

/// What fills up: a small disk of its own, which only a process that may mount one gets, or the
/// file seam standing in for one, which every process gets.
enum class Disk { Mounted, StandIn };

/// What the system says of a write that finds no room.
constexpr char kNoRoom[] = "No space left on device";
constexpr char kCannotMount[] = "this process may not mount a disk";

/// A small disk in place of `folder`, holding what the folder held, until it goes.
class SmallDisk {
public:
    SmallDisk(const QString& folder, Disk kind) : _folder(folder) {
        const QString old = folder + ".old";
        QDir().mkpath(folder);
        QDir().rename(folder, old);
        QDir().mkpath(folder);
        _isMounted =
            kind == Disk::Mounted &&
            ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=2m") == 0;
        _isThere = kind == Disk::StandIn || _isMounted;
        copyTree(old, folder);
        QDir(old).removeRecursively();
    }

    ~SmallDisk() {
        if (_isMounted)
            ::umount2(QFile::encodeName(_folder).constData(), MNT_DETACH);
        else
            QFile::setPermissions(_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// False where a disk was asked for and this process may not mount one.
    bool isThere() const { return _isThere; }

    /// Leaves no byte free.
    void fill() {
        if (!_isMounted) {
            _seam.emplace().FailWritesWith(std::errc::no_space_on_device);
            return;
        }
        const int file =
            ::open(QFile::encodeName(_folder + "/filler").constData(), O_WRONLY | O_CREAT, 0600);
        const std::vector<char> block(4096, 'x');
        while (::write(file, block.data(), block.size()) > 0) {
        }
        ::close(file);
    }

    /// Lets nothing more be written there: a disk mounted read-only, else a folder that this user
    /// may not write.
    void makeReadOnly() const {
        if (_isMounted)
            ::mount(nullptr, QFile::encodeName(_folder).constData(), nullptr,
                    MS_REMOUNT | MS_RDONLY, nullptr);
        else
            QFile::setPermissions(_folder, QFile::ReadOwner | QFile::ExeOwner);
    }

    /// Gives back the room that fill() took.
    void empty() {
        _seam.reset();
        QFile::remove(_folder + "/filler");
    }

private:
    static void copyTree(const QString& from, const QString& to) {
        QDirIterator walk(from,
                          QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = walk.next();
            const QString copy = to + path.mid(from.size());
            if (walk.fileInfo().isSymLink())
                QFile::link(walk.fileInfo().symLinkTarget(), copy);
            else if (walk.fileInfo().isDir())
                QDir().mkpath(copy);
            else
                QFile::copy(path, copy);
        }
    }

    QString _folder;
    bool _isMounted = false;
    bool _isThere = false;
    std::optional<FaultyFileSystem> _seam;
};

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot |
                                  QDir::System);
}

class HelpFilesTest : public HelpWindowTest {
protected:
    WebView& page() const { return window->view().htmlView(); }

    /// Goes home, and answers what that raised.
    QString goHome() const {
        try {
            window->controller().goHome();
        } catch (const FrameworkException& exception) {
            return exception.name() + ": " + exception.reason() + ' ' + exception.informativeText();
        }
        return {};
    }

    LogCapture log;
};

/// Each test runs on both kinds of disk, so that a stand-in that behaves unlike a disk fails too
/// where a disk can be mounted.
class FullDiskTest : public HelpFilesTest, public testing::WithParamInterface<Disk> {};

TEST_F(HelpFilesTest, TheHelpCenterTakesThePlaceOfALinkInsteadOfWritingThroughIt) {
    const QString target = writeFile(Installation::elsewhere("precious.html"), "precious");
    ASSERT_TRUE(QFile::link(target, GetPathToHelpCenter()));
    open();
    EXPECT_EQ(goHome(), "");
    ASSERT_TRUE(window->shows(GetURLToHelpCenter()));
    EXPECT_TRUE(comesToShow(page(), "Mail Help"));
    EXPECT_EQ(readRegularFile(target), "precious");
    EXPECT_FALSE(QFileInfo(GetPathToHelpCenter()).isSymLink());
}

TEST_P(FullDiskTest, AHelpCenterThatCannotBeWrittenStaysAsItWasAndSaysWhy) {
    SmallDisk disk(Installation::inUserHelp(), GetParam());
    if (!disk.isThere())
        GTEST_SKIP() << kCannotMount;
    open();
    ASSERT_EQ(goHome(), "");
    ASSERT_TRUE(window->shows(GetURLToHelpCenter()));
    const auto written = readRegularFile(GetPathToHelpCenter());
    const QStringList entries = entriesOf(Installation::inUserHelp());

    disk.fill();
    setModificationDate(Installation::inUserHelp(), QDateTime::currentDateTime().addSecs(60));
    EXPECT_EQ(goHome(), "NoHelpCenter: Failed to create Help Center. " + GetPathToHelpCenter() +
                            ": " + kNoRoom);
    EXPECT_EQ(readRegularFile(GetPathToHelpCenter()), written);
    QStringList left = entriesOf(Installation::inUserHelp());
    left.removeAll("filler");
    EXPECT_EQ(left, entries);
}

TEST_P(FullDiskTest, AListOfBooksThatCannotBeWrittenStaysAsItWasAndIsLogged) {
    SmallDisk disk(Installation::inCache(), GetParam());
    if (!disk.isThere())
        GTEST_SKIP() << kCannotMount;
    const QString list = Installation::inCache("TOCCache.plist");
    open();
    window.reset();
    Installation::restart();
    const auto written = readRegularFile(list);
    ASSERT_TRUE(written);

    open();
    disk.fill();
    window.reset();
    // As when a page has met a new text encoding.
    registry().setWasUpdated(true);
    Installation::restart();
    EXPECT_EQ(readRegularFile(list), written);
    EXPECT_THAT(log.lines(), testing::Contains("Could not write " + list + ": " + kNoRoom));
}

TEST_P(FullDiskTest, APreferenceThatCannotBeWrittenIsKeptAndLoggedWithTheReason) {
    const QString folder = homePath() + "/.config";
    const QString file = folder + '/' + kFrameworkBundleIdentifier + ".plist";
    const auto storedSize = [&] {
        return readPropertyListDictionary(file)
            .value_or(QVariantMap())
            .value(USER_PREFERRED_FONT_SIZE_KEY);
    };
    SmallDisk disk(folder, GetParam());
    if (!disk.isThere())
        GTEST_SKIP() << kCannotMount;
    open();
    window->controller().setFontSize(20);
    ASSERT_EQ(storedSize(), 20);
    const QStringList entries = entriesOf(folder);

    disk.fill();
    window->controller().setFontSize(24);
    EXPECT_THAT(log.lines(), testing::Contains("Could not write " + file + ": " + kNoRoom));
    QStringList left = entriesOf(folder);
    left.removeAll("filler");
    EXPECT_EQ(left, entries);
    EXPECT_EQ(storedSize(), 20);

    // The change waits for the next write that finds room.
    disk.empty();
    EXPECT_TRUE(FrameworkPrefs().synchronize());
    EXPECT_EQ(storedSize(), 24);
}

TEST_F(HelpFilesTest, APreferenceThatCouldNotBeWrittenIsWrittenAtQuitOrSaidToBeLost) {
    const QString file = homePath() + "/.config/" + kFrameworkBundleIdentifier + ".plist";
    const auto storedSize = [&] {
        return readPropertyListDictionary(file)
            .value_or(QVariantMap())
            .value(USER_PREFERRED_FONT_SIZE_KEY);
    };
    // A folder in the file's place keeps every write from it.
    const auto block = [&] { return QFile::remove(file) && QDir().mkpath(file); };
    open();
    window->controller().setFontSize(20);
    ASSERT_TRUE(block());
    window->controller().setFontSize(24);
    ASSERT_TRUE(QDir(file).removeRecursively());
    window.reset();
    Installation::restart();
    EXPECT_EQ(storedSize(), 24);

    open();
    ASSERT_TRUE(block());
    window->controller().setFontSize(28);
    window.reset();
    Installation::restart();
    EXPECT_THAT(log.lines(),
                testing::Contains(QString("The changes to %1 in %2 are lost")
                                      .arg(QString(USER_PREFERRED_FONT_SIZE_KEY), file)));
    // The process still has them, for a write that finds room.
    ASSERT_TRUE(QDir(file).removeRecursively());
    EXPECT_TRUE(FrameworkPrefs().synchronize());
    EXPECT_EQ(storedSize(), 28);
}

/// What keeps the Help Center from being written.
enum class Fault { FullDisk, ReadOnlyFolder, FolderInItsPlace };

void PrintTo(Fault fault, std::ostream* out) {
    constexpr std::array names{"FullDisk", "ReadOnlyFolder", "FolderInItsPlace"};
    *out << names.at(static_cast<std::size_t>(fault));
}

class UnwritableHelpCenterTest : public HelpFilesTest, public testing::WithParamInterface<Fault> {};

TEST_P(UnwritableHelpCenterTest, TheHelpCenterIsShownAllTheSameAndItsSearchCoversAllBooks) {
    SmallDisk disk(Installation::inUserHelp(),
                   GetParam() == Fault::FullDisk ? Disk::StandIn : Disk::Mounted);
    open();
    if (GetParam() == Fault::FullDisk)
        disk.fill();
    else if (GetParam() == Fault::ReadOnlyFolder)
        disk.makeReadOnly();
    else
        ASSERT_TRUE(QDir().mkpath(GetPathToHelpCenter()));

    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_THAT(goHome().toStdString(),
                    testing::StartsWith("NoHelpCenter: Failed to create Help Center. " +
                                        GetPathToHelpCenter().toStdString()));
        ASSERT_TRUE(window->shows(GetURLToHelpCenter()));
        EXPECT_TRUE(comesToShow(page(), "Tellura Help"));
        window->search("printer");
        ASSERT_TRUE(waitUntil([&] { return window->rows().size() == 4; }));
        EXPECT_THAT(window->rows(),
                    testing::UnorderedElementsAre("Help Topics", "Printer Tips|Mail Help",
                                                  "Rules|Mail Help", "Setting Up|Tellura Help"));
        // A page of a book, from which home is the Help Center again.
        window->view().handleURL(mail.url());
        ASSERT_TRUE(window->shows(mail.url()));
    }
}

INSTANTIATE_TEST_SUITE_P(, UnwritableHelpCenterTest,
                         testing::Values(Fault::FullDisk, Fault::ReadOnlyFolder,
                                         Fault::FolderInItsPlace),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(, FullDiskTest, testing::Values(Disk::Mounted, Disk::StandIn),
                         [](const testing::TestParamInfo<Disk>& disk) {
                             return disk.param == Disk::Mounted ? "Mounted" : "StandIn";
                         });

} // namespace
} // namespace vandrel::test
