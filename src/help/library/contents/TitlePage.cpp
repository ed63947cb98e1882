/*
 * Finds a folder's title page by one of three routes: the name in a helper property list, the name
 * in a bundle's information dictionary, or a scan for the first page with the title tag. The first
 * route whose condition fits decides alone, so a helper that names nothing ends the search without
 * a page. All three read the page through readPage(), which ties it to the folder. The helper
 * route also hands index names to the shared CacheController, and the scan notes page encodings
 * there.
 */
#include "help/library/contents/TitlePage.h"

#include "help/library/contents/MetaTags.h"
#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/registry/HelpFileLimits.h"
#include "help/library/util/BookPaths.h"
#include "help/library/util/HTMLMIMETagMethods.h"
#include "help/library/util/LumendexFileManagerAdditions.h"
#include "help/library/util/LumendexStringUtilities.h"
#include "platform/desktop/Bundle.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/PropertyList.h"

namespace vandrel {
namespace {

constexpr QLatin1StringView kHelperFile("TOCHelper.toc");
constexpr QLatin1StringView kHelperTitlePagesKey("HelpTOCFiles");
constexpr QLatin1StringView kHelperIndicesKey("HelpIDXFiles");
constexpr QLatin1StringView kBundleTitlePageKey("QBBundleHelpTOCFile");
constexpr QLatin1StringView kBundleInfoFile("Bundle.plist");

/// A page of the book or chapter in `folder`, which it must not leave.
std::optional<TitlePage> readPage(const QString& path, const QString& folder) {
    const std::optional<QByteArray> bytes = readHelpFile(path, {folder});
    return bytes ? std::optional(TitlePage{path, *bytes}) : std::nullopt;
}

QVariantMap dictionaryUnder(const QVariantMap& dictionary, const QString& key) {
    return asDictionary(dictionary.value(key)).value_or(QVariantMap());
}

// Entries whose value is not a list of strings are dropped one by one; the rest still reach the
// registry.
void registerIndexNames(const QVariantMap& namesByTitle) {
    QMap<QString, QStringList> lists;
    for (auto entry = namesByTitle.begin(); entry != namesByTitle.end(); ++entry) {
        if (const std::optional<QStringList> names = asStringList(entry.value()))
            lists.insert(entry.key(), *names);
    }
    CacheController::sharedCacheController().addPathsToIDXFilesList(lists);
}

std::optional<TitlePage> pageNamedByHelper(const QString& folder, const QString& helperPath) {
    // A helper that may not be opened or cannot be read counts as an empty dictionary, so it names
    // neither indices nor a page.
    const QVariantMap helper = mayOpenForHelp(helperPath, {folder})
                                   ? readPropertyListDictionary(helperPath).value_or(QVariantMap())
                                   : QVariantMap();
    // Done before the page is looked up, so the index names are registered even when the helper
    // has no page for this folder.
    registerIndexNames(dictionaryUnder(helper, kHelperIndicesKey));

    const QVariantMap names = dictionaryUnder(helper, kHelperTitlePagesKey);
    for (auto entry = names.begin(); entry != names.end(); ++entry) {
        // The keys are folder names: for the folder "/Books/Mail", the entry "Mail" gives the
        // page. The first match ends the search, even when its page cannot be read.
        if (canonicallyEqual(entry.key(), lastComponent(folder)))
            return readPage(fileInFolder(folder, asString(entry.value()).value_or(QString())),
                            folder);
    }
    return std::nullopt;
}

std::optional<TitlePage> pageNamedByBundle(const QString& folder) {
    // Checked before the bundle is opened, because Bundle::atPath() is not given the folder as a
    // limit.
    if (!mayOpenForHelp(folder + "/" + kBundleInfoFile, {folder}))
        return std::nullopt;
    const std::optional<Bundle> bundle = Bundle::atPath(folder);
    if (!bundle)
        return std::nullopt;
    const std::optional<QString> name =
        asString(bundle->infoDictionary().value(kBundleTitlePageKey));
    return name ? readPage(bundle->pathForResource(*name), folder) : std::nullopt;
}

bool locateOrvexTitle(const QByteArray& page) {
    // Runs for each page that the scan reads, so the encoding of a page without the tag is noted
    // too.
    if (const std::optional<TextEncoding> encoding = pageEncoding(page))
        CacheController::sharedCacheController().noteEncoding(*encoding);
    const std::optional<QString> text = htmlStringFromData(page);
    // A plain text search: the name counts anywhere in the page, but only between double quotes.
    return text && text->contains('"' + QString(ORVEX_TITLE) + '"');
}

std::optional<TitlePage> firstPageWithTitleTag(const QString& folder) {
    for (const QString& name : namesInFolder(folder)) {
        const QString path = folder + '/' + name;
        if (!isHTMLOrPlainTextFileAtPath(path))
            continue;
        if (std::optional<TitlePage> page = readPage(path, folder);
            page && locateOrvexTitle(page->bytes))
            return page;
    }
    return std::nullopt;
}

} // namespace

std::optional<TitlePage> findTitlePage(const QString& folder) {
    if (const QString helper = fileInFolder(folder, kHelperFile); !helper.isEmpty())
        return pageNamedByHelper(folder, helper);
    if (folder.endsWith(HELP_BUNDLE_SUFFIX))
        return pageNamedByBundle(folder);
    return firstPageWithTitleTag(folder);
}

} // namespace vandrel
