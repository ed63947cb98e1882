/*
 * Opens an index file read-only and turns the document paths and anchors stored in it into page
 * URLs. openEnglishIndex sets up the storage, the corpus, the analysis and the index in that
 * order, and an IdxFile takes over storage and index once the index is open. An item that cannot
 * be located comes back as a result code, whereas a wrong kind of index is thrown. Both page
 * lookups end in pageURLForIndex, which starts from the index file's own path.
 */
#include "help/search/idx/IdxFile.h"

#include "help/library/model/AnalysisChoice.h"
#include "help/library/model/IdxFormat.h"
#include "help/library/url/HelpURLUtilityMethods.h"
#include "help/search/PageLocation.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/TextEncoding.h"
#include "toolkit/analysis/library/KQDAnalyses.h"
#include "toolkit/html/AnchorObj.h"
#include "toolkit/html/TRECTextFolderCorpus.h"

#include <QFile>

namespace vandrel {

namespace {

constexpr FourCharCode kIndexCreator = FourChars("qmtz");
constexpr FourCharCode kIndexFileType = FourChars("STOT");
constexpr FourCharCode kUnknownIndexKind = FourChars("EGIT");
/// A few searches' worth.
constexpr std::size_t kMostRecentPages = 2048;

QString decodePath(QByteArrayView bytes) {
    // UTF-8 is tried first because accented text in a single-byte encoding is rarely valid UTF-8:
    // a lone byte 0x8E, for example, fails the test. Bytes that fit neither encoding give an empty
    // string.
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    return decodeText(bytes, TextEncoding::Western).value_or(QString());
}

OpenedIndex failedWith(os::FileError error) {
    return {static_cast<std::int16_t>(error)};
}

std::unique_ptr<TRECTextFolderCorpus> makeCorpus(const os::FileSpec& folder) {
    const os::Result<os::FolderRef> root =
        TRECTextFolderCorpus::ResolveDir(folder.parent, folder.name);
    if (!root)
        systemLog(QStringLiteral("Error in HTMLCorpus resolving parent directory %1")
                      .arg(os::ErrorNumber(root.Error())));
    return std::make_unique<TRECTextFolderCorpus>(root ? *root : folder.parent);
}

} // namespace

QUrl IdxFile::pageOfDocument(std::string_view storedPath) const {
    if (const auto known = _recentPages.find(storedPath); known != _recentPages.end())
        return known->second;
    const QString path = pathFromPartialURLOrHFSPath(decodePath(storedPath));
    const qsizetype firstComponentEnd = path.indexOf(u'/');
    if (firstComponentEnd < 0)
        return {};
    // The slash stays in: "Old Name/pages/a.html" leaves "/pages/a.html". The stored folder name
    // is dropped, so a book whose folder was renamed still resolves. The view points into `path`,
    // which must live until the last use below.
    const QStringView relativePath = QStringView(path).sliced(firstComponentEnd);
    QUrl page = pageURLForIndex(_path, relativePath);
    // A path that depends on the registry is resolved anew at each call, so that no outdated page
    // is remembered.
    if (!dependsOnRegistry(relativePath)) {
        if (_recentPages.size() >= kMostRecentPages)
            _recentPages.clear();
        _recentPages.emplace(storedPath, page);
    }
    return page;
}

QUrl IdxFile::pageOfAnchor(std::string_view name) const {
    const BlockID block = _storage->TOC_Get(kAnchorSetBlockName);
    if (block == 0)
        return {};
    const auto anchors = QXMakeOrderedStorableSet(std::make_unique<AnchorObj>());
    anchors->Open(*_storage, block, /*writable=*/false, /*cloneStream=*/false);
    const std::unique_ptr<AnchorObj> anchor = anchors->GetLike(AnchorObj(name));
    if (!anchor)
        return {};
    // The escapes stand for bytes, so they are undone before the text is decoded: "%C3%A9" becomes
    // the two bytes that UTF-8 reads as one "é".
    return pageURLForIndex(_path, decodePath(QByteArray::fromPercentEncoding(
                                      QByteArrayView(anchor->GetURL()).toByteArray())));
}

OpenedIndex openEnglishIndex(const QString& indexPath, const QString& folderPath,
                             FourCharCode wantedKind) {
    const os::Result<os::FileSpec> file = xFSpLocationFromFullPath(indexPath);
    if (!file) {
        systemLog("xFSpLocationFromFullPath fails for path " + indexPath);
        return failedWith(file.Error());
    }
    std::unique_ptr<QXStorage> storage = MakeHFSStorage(file->parent.volume, file->parent.id,
                                                        file->name, kIndexCreator, kIndexFileType);
    storage->Open(/*writable=*/false);
    const BlockID root = storage->TOC_Get(kHelpIndexRootBlock);
    const FourCharCode storedKind = QXReadIndexTypes(*storage, root).indexType;
    // A mismatch is logged and nothing more; the test against InvertedIndexType below is what
    // stops an index of another kind.
    if (storedKind != wantedKind)
        systemLog("Index type on disk did not match desired type. Keeping old type.\n");

    const os::Result<os::FileSpec> folder = xFSpLocationFromFullPath(folderPath);
    if (!folder) {
        systemLog("Error in EGIndex FSpLocationFromFullPath call");
        return failedWith(folder.Error());
    }
    std::unique_ptr<TRECTextFolderCorpus> corpus = makeCorpus(*folder);

    const IndexProperties properties = IndexProperties::read(*storage);
    const AnalysisChoice choice =
        chooseAnalysis(properties.analysisType, TKQDAnalysis::SelectAnalysisType());
    std::unique_ptr<TKQDAnalysis> analysis = MakeLibraryAnalysis(choice.type);
    // Thrown, not returned, so that openOrDiscard treats the file as bad and deletes a cached
    // copy. A returned code leaves the file in place.
    if (storedKind != InvertedIndexType)
        throw FourCharCode{kUnknownIndexKind};
    if (!analysis || !properties.isMetBy(analysis->IdentifyTokenizer()))
        return {choice.resultCode};

    auto index = std::make_unique<InvertedIndex>(*storage, std::move(corpus), std::move(analysis),
                                                 InvertedIndexType, root);
    index->Open();
    // The index was made on a reference to the storage. Moving the pointer leaves the storage
    // object where it is, and IdxFile declares it before the index, so the index is destroyed
    // first.
    return {choice.resultCode,
            std::make_unique<IdxFile>(indexPath, std::move(storage), std::move(index),
                                      properties.analysisType)};
}

os::Result<os::FileSpec> xFSpLocationFromFullPath(const QString& path) {
    return os::LocateItem(QFile::encodeName(path).toStdString());
}

} // namespace vandrel
