/*
 * Maps a book's files to their copies in the cache folder and back, and makes or removes the
 * folders. A title becomes a folder name by percent escapes, and the way back accepts a name only
 * if the title it decodes to would produce it again. With an empty _path, item() gives an empty
 * path, which removeItem() ignores.
 */
#include "help/library/util/CacheFolder.h"

#include "help/library/util/BookPaths.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/library/util/LumendexStringUtilities.h"

#include <QDir>
#include <QRegularExpression>

#include <filesystem>

namespace vandrel {
namespace {

constexpr QLatin1StringView kURLCacheFolder("URLCache");

QString escaped(QChar character) {
    return QString::asprintf("%%%02X", character.unicode());
}

/// An escape of one ASCII character, as escaped() writes it.
const QRegularExpression& escapePattern() {
    static const QRegularExpression pattern("%([0-7][0-9A-F])");
    return pattern;
}

QString folderNameOfTitle(QString title) {
    // What already looks like an escape is protected first. Otherwise the titles "/" and "%2F"
    // would share a folder; this way they become "%2F" and "%252F".
    title.replace(escapePattern(), escaped('%') + "\\1");
    title.replace('/', escaped('/'));
    title.replace(QChar::Null, escaped(QChar::Null));
    // These names have a meaning of their own in a folder or in the cache, so their first
    // character is escaped: ".." becomes "%2E." and "URLCache" becomes "%55RLCache".
    if (title == "." || title == ".." || title == TOC_CACHE_FILE ||
        title == SEARCH_RESULTS_DIRECTORY || title == kURLCacheFolder)
        title.replace(0, 1, escaped(title.front()));
    return title;
}

QString titleOfFolderName(QString name) {
    // The search resumes after the decoded character, so "%252F" gives "%2F" and is not decoded
    // again to "/".
    for (auto match = escapePattern().match(name); match.hasMatch();
         match = escapePattern().match(name, match.capturedStart() + 1)) {
        name.replace(match.capturedStart(), match.capturedLength(),
                     QChar(match.captured(1).toInt(nullptr, 16)));
    }
    return name;
}

/// Removes a link, never what it leads to.
void removeItem(const QString& path) {
    std::error_code ignored;
    if (!path.isEmpty())
        std::filesystem::remove_all(QFile::encodeName(path).toStdString(), ignored);
}

} // namespace

QString CacheFolder::item(const QString& name) const {
    return _path.isEmpty() ? QString() : _path + '/' + name;
}

QString CacheFolder::cacheFilePath() const {
    return item(TOC_CACHE_FILE);
}

QString CacheFolder::urlCachePath() const {
    return item(kURLCacheFolder);
}

bool CacheFolder::contains(const QString& path) const {
    return isDescendentOfPath(path, _path);
}

QString CacheFolder::pathOfCopy(const BookFile& file) const {
    if (file.title.isEmpty())
        return item(file.pathInBook);
    // Decomposing the title first lets its composed and decomposed spellings share one folder.
    return item(folderNameOfTitle(decomposed(file.title)) + '/' + file.pathInBook);
}

std::optional<CacheFolder::BookFile> CacheFolder::originalOfCopy(const QString& path) const {
    const std::optional<QString> rest = pathBelow(_path, path);
    if (!rest || !rest->contains('/'))
        return std::nullopt;
    const QString name = rest->section('/', 0, 0);
    const QString title = titleOfFolderName(name);
    // This turns away the cache's own folders: "URLCache" decodes to itself, but as a title it
    // would be written "%55RLCache".
    if (folderNameOfTitle(title) != name)
        return std::nullopt;
    return BookFile{title, rest->section('/', 1)};
}

void CacheFolder::create() const {
    if (!_path.isEmpty())
        QDir().mkpath(_path);
}

void CacheFolder::discard() const {
    removeItem(_path);
    create();
}

void CacheFolder::removeSearchResults() const {
    removeItem(item(SEARCH_RESULTS_DIRECTORY));
}

bool CacheFolder::prepareFile(const QString& path) const {
    // The containment test must come first, as mkpath() would make folders anywhere.
    return contains(path) && QDir().mkpath(parentFolder(standardizedPath(path)));
}

} // namespace vandrel
