/*
 * Builds an idx file in memory storage through the toolkit's inverted index. add() puts a page's
 * encoded text in _text and hands the index a document without text; the index gets the text
 * through PageCorpus, which refers to that same string. Anchors wait in a map until finish(),
 * which flushes the index, adds the remaining blocks, commits, compacts and copies the bytes out,
 * in that order.
 */
#include "indexer/IdxWriter.h"

#include "help/library/model/AnalysisChoice.h"
#include "help/library/model/IdxFormat.h"
#include "indexer/IdxText.h"
#include "toolkit/analysis/library/KQDAnalyses.h"
#include "toolkit/corpus/StringDocText.h"
#include "toolkit/html/AnchorObj.h"
#include "toolkit/html/TRECTextFolderCorpus.h"
#include "toolkit/html/TRECTextFolderDoc.h"
#include "toolkit/query/inverted/InvertedAccessor.h"
#include "toolkit/storage/QXOutputBlock.h"

#include <algorithm>
#include <array>

namespace vandrel::indexer {

namespace {

/// What a document's path, title and abstract may take together for its record to fit a page.
constexpr std::size_t kRecordTextBytes = 1950;
// Leaves at least 1310 of the 1950 bytes to the path and the abstract.
constexpr std::size_t kMostTitleBytes = 640;
constexpr std::uint32_t kUpdateBudget = 64 << 20;

/// A book's folder, whose documents all have the text that it is given.
class PageCorpus final : public TRECTextFolderCorpus {
public:
    PageCorpus(os::FolderRef root, const std::string& text)
        : TRECTextFolderCorpus(root), _text(text) {}

    // Ignores which document is asked for, so it is right only for the page being added.
    std::unique_ptr<QXDocText> GetDocText(const QXDoc&) override {
        return std::make_unique<StringDocText>(_text);
    }

private:
    // Refers to IdxWriter::_text, which is declared before _index and so outlives the corpus.
    const std::string& _text;
};

std::string replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

} // namespace

// A colon separates the parts of an idx path, so a folder "A:B" becomes "A-B". The encoder reads
// _options, not `options`, which has been moved from by then.
IdxWriter::IdxWriter(const std::filesystem::path& folder, IndexOptions options)
    : _options(std::move(options)),
      _folderName(replaced(folder.filename(), ':', '-')),
      _encoder(_options.analysis),
      _storage(QXMakeMemStorage()) {
    const os::Result<os::FolderRef> root = os::LocateFolder(folder);
    if (!root)
        throw std::runtime_error("cannot index " + folder.string());
    prepareLibraryAnalyses();
    std::unique_ptr<TKQDAnalysis> analysis = MakeLibraryAnalysis(_options.analysis);
    if (!analysis)
        throw std::runtime_error("there is no analysis " + FourCharText(_options.analysis));

    _storage->Initialize();
    // Asks the analysis for its tokenizer before the index takes ownership of it.
    IndexProperties::write(*_storage, _options.analysis, analysis->IdentifyTokenizer());
    _index = std::make_unique<InvertedIndex>(*_storage, std::make_unique<PageCorpus>(*root, _text),
                                             std::move(analysis), InvertedIndexType,
                                             _storage->AllocateNamedBlock(kHelpIndexRootBlock));
    _index->SetMaxDocumentSize(_options.mostTermsOfPage);
    _index->SetUpdateBudget(kUpdateBudget);
    _index->Initialize();
}

std::optional<std::string> IdxWriter::add(const Page& page) {
    // Such a name would read as two parts of the path. Tested before anything changes, so a
    // refused page leaves nothing behind.
    if (page.path.find(':') != std::string::npos)
        throw PageError("an idx file cannot hold a \":\" in a name");
    // Must be set before AddDoc. The line break keeps the title's last word apart from the text's
    // first.
    _text = _encoder.encode(page.hasTitle ? page.title + u'\n' + page.text : page.text);
    try {
        _index->AddDoc(makeDocument(page));
    } catch (const QXException& error) {
        // This code concerns one page, so the run goes on without it; other toolkit errors end the
        // run.
        if (error.GetCode() == OrderedStorableSetEntryTooBig)
            throw PageError("its path or one of its words is too long");
        throw;
    }
    // Comes after AddDoc, so a refused page leaves no anchors that lead to it.
    noteAnchors(page);
    if (_index->WasLastDocCut())
        return "its words after the first " + std::to_string(_options.mostTermsOfPage) +
               " different ones";
    return std::nullopt;
}

std::unique_ptr<QXDoc> IdxWriter::makeDocument(const Page& page) {
    // Page "ref/a.html" in folder "Guide" becomes "Guide:ref:a.html".
    const std::string path = _folderName + ':' + replaced(page.path, '/', ':');
    // The min keeps the unsigned difference from wrapping: a path of 2000 bytes leaves 0. A path
    // of 50 leaves 1900, so a title that fills its 640 leaves 1260 for the abstract.
    const std::size_t room = kRecordTextBytes - std::min(path.size(), kRecordTextBytes);
    PageSection section;
    section.title = asciiWithReferences(page.title, std::min(room, kMostTitleBytes));
    section.abstract = asciiWithReferences(page.abstract, room - section.title.size());

    // Nothing reads a page's date. It tells apart the paths that differ only in case.
    const std::uint32_t date = _pagesByPath[path]++;
    // There is a colon to find, since the folder's name is followed by one. "Guide:ref:a.html"
    // splits into "Guide:ref" and "a.html".
    const std::size_t lastColon = path.rfind(':');
    return std::make_unique<TRECTextFolderDoc>(
        path.substr(0, lastColon), path.substr(lastColon + 1), date, std::move(section));
}

void IdxWriter::noteAnchors(const Page& page) {
    // Slashes stay as they are: "ref/a b.html" becomes "ref/a%20b.html".
    const std::string url = QByteArray(page.path.c_str()).toPercentEncoding("/").toStdString();
    for (const QString& name : page.anchors) {
        const QByteArray key = encodeText(name, TextEncoding::Western).value_or(name.toUtf8());
        // The first page with a name keeps it; the same name on a later page changes nothing.
        _pageByAnchor.try_emplace(key.toStdString(), url);
    }
}

QByteArray IdxWriter::finish() {
    _index->Flush();
    // Spares a search of this book alone the reading of every document's length.
    InvertedAccessor(std::array{_index.get()}).StoreInitialization();
    writeAnchors();
    if (!_options.remoteRoot.isEmpty())
        writeCountedBlock(kRemoteRootBlock, _options.remoteRoot.toStdString());
    if (_options.preferNetwork)
        writeCountedBlock(kPreferNetworkFilesBlock, "\x01");
    _storage->Commit();
    _storage->Compact();

    // Read after Compact, so the length and the bytes are those of the compacted storage.
    QXStoreStream& stream = _storage->GetStoreStream();
    QByteArray bytes(stream.GetEOF(), Qt::Uninitialized);
    stream.Read(0, {reinterpret_cast<std::uint8_t*>(bytes.data()), stream.GetEOF()});
    return bytes;
}

void IdxWriter::writeAnchors() {
    if (_pageByAnchor.empty())
        return;
    const auto anchors = QXMakeOrderedStorableSet(std::make_unique<AnchorObj>());
    anchors->Initialize(*_storage, _storage->AllocateNamedBlock(kAnchorSetBlockName),
                        /*cloneStream=*/false);
    for (const auto& [name, url] : _pageByAnchor) {
        auto anchor = std::make_unique<AnchorObj>(name, url);
        // An anchor that does not fit the set is passed over, and the rest still go in.
        if (anchors->Fits(anchor->StoreSize()))
            anchors->Put(std::move(anchor));
    }
    anchors->Flush();
}

void IdxWriter::writeCountedBlock(std::string_view name, std::string_view bytes) {
    const auto count = static_cast<std::uint32_t>(bytes.size());
    // The block holds a 32-bit count and then the bytes, so the single byte of the network setting
    // takes 4 + 1 = 5.
    QXOutputBlock out(*_storage, _storage->AllocateNamedBlock(name), count + sizeof count);
    out.WriteUInt32(count);
    out.WriteBuffer(bytes);
}

} // namespace vandrel::indexer
