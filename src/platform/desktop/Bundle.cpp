/*
 * Looks up resources in a folder and its ".lproj" subfolders. pathForResource cleans the requested
 * name, tries the bundle's own folder, then the language folders in the order that languageFolders
 * ranks them, and the first file found wins. The strings table is located by the same search. Each
 * call reads the disk and the preferences again, so changes show without any reset.
 */
#include "platform/desktop/Bundle.h"

#include "platform/desktop/PropertyList.h"
#include "platform/os/DataDirectory.h"

#include <vandrel/Preferences.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <utility>

namespace vandrel {
namespace {

constexpr QLatin1StringView kLanguageFolderSuffix{".lproj"};

/// "de-AT" and "de_at" are one tag.
QString normalizedTag(const QString& name) {
    return name.toLower().replace('_', '-');
}

/// The language of a code such as "de" or "de-AT", or of an English name such as "German".
QLocale::Language languageOf(const QString& tag) {
    const QLocale::Language coded = QLocale::codeToLanguage(tag.section('-', 0, 0));
    if (coded != QLocale::AnyLanguage)
        return coded;
    // Reached for names such as "german", which are not language codes. The search starts after
    // AnyLanguage, the value that means no match.
    for (int number = QLocale::C; number <= QLocale::LastLanguage; ++number) {
        const auto language = static_cast<QLocale::Language>(number);
        if (tag.compare(QLocale::languageToString(language), Qt::CaseInsensitive) == 0)
            return language;
    }
    return QLocale::AnyLanguage;
}

/// Lower is better: by the place of the folder's language among those wanted, and within one
/// language the very tag first, then the language without a region, then its other regions.
std::pair<qsizetype, int> rankOfFolder(const QString& folder, const QStringList& wanted) {
    const QString tag = normalizedTag(folder.chopped(kLanguageFolderSuffix.size()));
    const QLocale::Language language = languageOf(tag);
    // The first wanted language that fits decides. With "de-DE" wanted first, the folder "de-DE"
    // ranks {0, 0}, "de" {0, 1} and "de-AT" {0, 2}.
    for (qsizetype place = 0; place < wanted.size(); ++place) {
        const QString wantedTag = normalizedTag(wanted[place]);
        if (tag == wantedTag)
            return {place, 0};
        // Two unknown languages are both AnyLanguage and must not count as the same one.
        if (language != QLocale::AnyLanguage && language == languageOf(wantedTag))
            return {place, tag.contains('-') ? 2 : 1};
    }
    // A folder nobody asked for ranks behind every match but stays usable as a last resort.
    return {wanted.size(), 0};
}

// Expects a path from QDir::cleanPath, which leaves ".." only at the front: "a/../../b" arrives as
// "../b". Testing the first part is therefore enough.
bool staysInside(const QString& relativePath) {
    return relativePath != u"." && relativePath.section('/', 0, 0) != u".." &&
           !relativePath.startsWith('/');
}

} // namespace

Bundle::Bundle(QString path) : _path(std::move(path)) {}

std::optional<Bundle> Bundle::atPath(const QString& path) {
    if (!QFileInfo(path).isDir())
        return std::nullopt;
    return Bundle(QDir::cleanPath(path));
}

Bundle Bundle::framework() {
    // Made absolute, so that a later change of the working directory does not matter. Unlike
    // atPath, this does not check that the folder exists.
    return Bundle(QFileInfo(os::DataDirectory() / "Resources").absoluteFilePath());
}

QVariantMap Bundle::infoDictionary() const {
    return readPropertyListDictionary(_path + "/Bundle.plist").value_or(QVariantMap());
}

QString Bundle::pathForResource(const QString& name, const QString& type) const {
    const QString file = QDir::cleanPath(type.isEmpty() ? name : name + '.' + type);
    // The name is tested by itself because an empty one with a type would still give a file such
    // as ".plist".
    if (name.isEmpty() || !staysInside(file))
        return {};
    if (QString path = _path + '/' + file; QFileInfo(path).isFile())
        return path;
    for (const QString& folder : languageFolders()) {
        if (QString path = _path + '/' + folder + '/' + file; QFileInfo(path).isFile())
            return path;
    }
    return {};
}

std::optional<QString> Bundle::localizedString(const QString& key) const {
    // Only the best-ranked table is read. A key missing from it is not looked up in another
    // language's table.
    const auto table = readPropertyListDictionary(pathForResource("Localizable", "plist"));
    return table ? asString(table->value(key)) : std::nullopt;
}

QStringList Bundle::languageFolders() const {
    QStringList folders = QDir(_path).entryList({'*' + QString(kLanguageFolderSuffix)},
                                                QDir::Dirs | QDir::CaseSensitive, QDir::Name);
    if (folders.size() > 1) {
        // English comes after the user's own languages, as the fallback.
        const QStringList wanted = Preferences::userLanguages() << "en";
        // The listing is sorted by name and the sort is stable, so folders of equal rank keep a
        // predictable order.
        std::stable_sort(folders.begin(), folders.end(), [&](const QString& a, const QString& b) {
            return rankOfFolder(a, wanted) < rankOfFolder(b, wanted);
        });
    }
    return folders;
}

} // namespace vandrel
