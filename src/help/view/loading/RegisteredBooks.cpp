/*
 * Works out folders and icon files of help books from paths, the page state and book records,
 * keeping no state of its own.
 */
#include "help/view/loading/RegisteredBooks.h"

#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/util/HTMLEntities.h"
#include "help/library/util/HelpFolders.h"
#include "help/view/loading/CurrentPage.h"

namespace vandrel {

QUrl mainHelpBookURL() {
    return QUrl::fromLocalFile(GetPathToSystemHelpFolder() + "/TelluraHelp.help");
}

QUrl withSystemHelpFolder(QUrl url) {
    constexpr QLatin1StringView kName("/Library/Documentation/Help");
    const QString path = url.path();
    const QString folder = GetPathToSystemHelpFolder();
    // The slash in the prefix keeps out siblings: with a system folder of /opt/help,
    // /Library/Documentation/Help/A.help becomes /opt/help/A.help, while
    // /Library/Documentation/HelpOld stays as it is.
    if (url.isLocalFile() && !folder.isEmpty() && (path == kName || path.startsWith(kName + u'/')))
        url.setPath(folder + path.mid(kName.size()));
    return url;
}

QString pathToCurrentBook(const CurrentPage& page) {
    const QString folder = pathToHelpBookContainingFileAtURL(page.localURLForURLBeingLoaded());
    return folder.isEmpty() ? pathToHelpBookContainingFileAtURL(page.url()) : folder;
}

QMap<QString, QString> extractTitleAndIconFromBooks(const QList<BookRecord>& books) {
    QMap<QString, QString> icons;
    for (const BookRecord& record : books) {
        const HelpBook book = CacheController::helpBookFromCacheDictionary(record);
        const QString title = QBStringCopyConvertingHTMLEntityCharacters(book.title());
        const QString icon = book.icon().path();
        // A book lacking either value is left out, and of two books with the same title the later
        // one in the list wins.
        if (!title.isEmpty() && !icon.isEmpty())
            icons.insert(title, icon);
    }
    return icons;
}

} // namespace vandrel
