#include "help/library/contents/HelpCenterUpkeep.h"

#include "help/library/contents/MainTOCGenerator.h"
#include "help/library/contents/TOCWriter.h"
#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/util/FrameworkPrefs.h"
#include "help/library/util/HelpFolders.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/SpecialFolders.h"

#include <vandrel/FrameworkException.h>
#include <vandrel/Preferences.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace vandrel {
namespace {

bool isMissingOrOlderThanItsSources(const QString& page) {
    const auto written = modificationDate(page, Links::DoNotFollow);
    // A viewer that is killed as it writes the page leaves it empty. A link is not a page that it
    // wrote.
    if (!written || QFileInfo(page).size() == 0 || QFileInfo(page).isSymLink())
        return true;
    const QStringList sources = {GetPathToUserHelpPlist(), GetPathToSystemHelpFolder(),
                                 GetPathToUserHelpFolder(), GetPathToInternalHelpFolder()};
    return std::any_of(sources.begin(), sources.end(), [&](const QString& source) {
        const auto changed = modificationDate(source, Links::DoNotFollow);
        return changed && *written < *changed;
    });
}

/// Whether the user's first language is not the one recorded, which it then becomes.
bool noteChangeOfLanguage() {
    FrameworkPrefs prefs;
    const QString language = Preferences::userLanguages().value(0);
    if (!language.isEmpty() && language == prefs.copyValueForKey(PREVIOUS_LANGUAGE_KEY).toString())
        return false;
    prefs.setValueForKey(language.isEmpty() ? QVariant() : language, PREVIOUS_LANGUAGE_KEY);
    prefs.synchronize();
    return true;
}

bool someBookIsGone() {
    const QStringList pages = CacheController::sharedCacheController().userPaths();
    return std::any_of(pages.begin(), pages.end(),
                       [](const QString& page) { return !QFileInfo::exists(page); });
}

/// The folders of the books that the registry knows from outside the help folders: those that the
/// registration list named when it was last read.
QStringList foldersOfRegisteredBooks() {
    QStringList helpFolders;
    for (const QString& folder :
         {GetPathToSystemHelpFolder(), GetPathToUserHelpFolder(), GetPathToInternalHelpFolder()}) {
        if (!folder.isEmpty())
            helpFolders << folder + '/';
    }
    QStringList folders;
    for (const BookRecord& record : CacheController::sharedCacheController().userBooks()) {
        const QString folder = pathToHelpBook(record.toBook());
        if (!folder.isEmpty() && std::ranges::none_of(helpFolders, [&](const QString& help) {
                return folder.startsWith(help);
            }))
            folders << folder;
    }
    return folders;
}

/// A page that lists no books is not worth keeping for the next run.
void syncTOCsWithCache(const Notification&) {
    const QString page = GetPathToHelpCenter();
    if (!page.isEmpty() && CacheController::sharedCacheController().userBooks().isEmpty())
        QFile::remove(page);
}

/// The user's help folder, and the system's words for why no page can be written there; only the
/// folder when a look at it finds nothing wrong.
QString whyTheUserHelpFolderTakesNoPage() {
    const QString folder = specialFolderLocation(FolderDomain::User, FolderKind::Help);
    const QByteArray name = QFile::encodeName(folder);
    struct stat status {};
    const bool found = stat(name.constData(), &status) == 0;
    int error = 0;
    if (found && !S_ISDIR(status.st_mode))
        error = ENOTDIR;
    else if (!found || access(name.constData(), W_OK | X_OK) != 0)
        error = errno;
    return error == 0 ? folder : folder + ": " + QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

HelpCenterUpkeep::HelpCenterUpkeep()
    : _cacheWriting(NotificationCenter::shared().observe(CacheControllerWritingCacheNotification,
                                                         syncTOCsWithCache)) {
    if (GetURLToUserHelpFolder().isEmpty())
        CreateUserHelpFolder();
    if (const QString page = GetPathToHelpCenter(); !page.isEmpty())
        removeLeftoversOf(page);
}

HelpCenterUpkeep::~HelpCenterUpkeep() = default;

void HelpCenterUpkeep::setHelpCenter(std::unique_ptr<TOCWriter> writer) {
    _helpCenter = std::move(writer);
}

void HelpCenterUpkeep::createHelpCenter(bool write) {
    if (_helpCenter)
        findChangedBooks();
    else
        findBooks();
    if (write)
        writeHelpCenter();
}

bool HelpCenterUpkeep::checkHelpCenterNeedsUpdate() {
    return isMissingOrOlderThanItsSources(GetPathToHelpCenter()) || noteChangeOfLanguage() ||
           someBookIsGone();
}

void HelpCenterUpkeep::findBooks() {
    const QString systemFolder = GetPathToSystemHelpFolder();
    if (systemFolder.isEmpty())
        throw FrameworkException("NoHelpFolder", "Cannot find /Library/Documentation/Help.");

    // Of two books with one title, the one found first stays.
    auto generator = std::make_shared<MainTOCGenerator>(systemFolder);
    for (const QString& folder : {GetPathToUserHelpFolder(), GetPathToInternalHelpFolder()}) {
        if (!folder.isEmpty())
            generator->addAllEntriesInDirectory(folder);
    }
    if (const QString list = GetPathToUserHelpPlist(); !list.isEmpty()) {
        generator->rememberRegistrations(list, foldersOfRegisteredBooks());
        generator->addAllEntriesInPropertyListFile(list);
    }
    setHelpCenter(std::make_unique<TOCWriter>(TOCType::HelpCenter, generator));
}

void HelpCenterUpkeep::findChangedBooks() {
    const std::shared_ptr<TOCGenerator> generator = _helpCenter->dataSource();
    if (const QString list = GetPathToUserHelpPlist(); !list.isEmpty())
        generator->addAllEntriesInPropertyListFile(list);
    // A registered book can go without any folder or list that the generator watches changing.
    if (generator->update(someBookIsGone()))
        setHelpCenter(std::make_unique<TOCWriter>(TOCType::HelpCenter, generator));
}

void HelpCenterUpkeep::writeHelpCenter() {
    const QString path = GetPathToHelpCenter();
    const QByteArray page = _helpCenter->generatedHTML();
    _unwrittenPage.clear();
    // A failed write leaves the page of the last one, which no longer tells the truth.
    const std::optional<QString> failure =
        path.isEmpty() || page.isEmpty() ? std::nullopt : replaceFile(path, page);
    if (failure) {
        _unwrittenPage = page;
        throw FrameworkException("NoHelpCenter", "Failed to create Help Center.",
                                 path + ": " + *failure);
    }
    if (!QFileInfo::exists(path)) {
        _unwrittenPage = page;
        throw FrameworkException("NoHelpCenter", "Failed to create Help Center.",
                                 whyTheUserHelpFolderTakesNoPage());
    }
}

} // namespace vandrel
