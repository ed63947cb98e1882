/*
 * Builds indexes over documents known by name, for the index tests. Their corpora refer to the one
 * map of texts in the fixture: Add puts a text there and then hands the index a document with that
 * name, and the corpus looks the text up again. The main index lives in a file and goes through
 * Create, Commit and ReopenIndex, while further ones live in memory. Free functions turn an
 * index's records into plain containers for comparison.
 */
#include "IndexFixture.h"

#include "toolkit/analysis/SimpleAnalysis.h"
#include "toolkit/corpus/StringDocText.h"

namespace vandrel::test {

namespace {

// Walks the map, so documents come in ascending order of name; at the end it keeps returning null.
class NameIterator final : public QXDocIterator {
public:
    explicit NameIterator(const Texts& texts) : next(texts.begin()), end(texts.end()) {}

    std::unique_ptr<QXDoc> GetNextDoc() override {
        return next == end ? nullptr : std::make_unique<StringDoc>(next++->first);
    }

private:
    Texts::const_iterator next;
    Texts::const_iterator end;
};

class NamedTextCorpus final : public StringCorpus {
public:
    explicit NamedTextCorpus(const Texts& texts) : StringCorpus(FourChars("Name")), texts(texts) {}

    std::unique_ptr<QXDocText> GetDocText(const QXDoc& doc) override {
        // Throws std::out_of_range for a document whose name is not in the map.
        return std::make_unique<StringDocText>(texts.at(NameOf(doc)));
    }
    std::unique_ptr<QXDocIterator> GetDocIterator() override {
        return std::make_unique<NameIterator>(texts);
    }

private:
    // A reference, so texts added later are seen; the map has to outlive the corpus.
    const Texts& texts;
};

} // namespace

std::string Word(std::uint32_t n) {
    // Three base-26 digits follow the 'w': 0 gives "waaa", and 700 gives "wbay" (1, 0, 24). The
    // order holds up to 17575, after which the words repeat.
    const auto letter = [](std::uint32_t digit) { return static_cast<char>('a' + digit % 26); };
    return {'w', letter(n / 676), letter(n / 26), letter(n)};
}

std::string NameOf(const QXDoc& doc) {
    // The cast is unchecked, so the document must be a StringDoc.
    return std::string(static_cast<const StringDoc&>(doc).GetText());
}

Counts CountsOf(const TFMap& map) {
    Counts counts;
    for (const TFEntry& entry : map)
        counts.emplace(entry.term->GetData(), entry.count);
    return counts;
}

Counts DocCounts(const TermIndex& index) {
    Counts counts;
    const auto records = index.GetTermInfoIterator();
    while (const auto record = records->NextAs<TermInfo>())
        counts.emplace(record->GetTerm().GetData(), record->GetDocumentCount());
    return counts;
}

std::vector<FreqPosting> Postings(TermIndex& index, std::string_view term) {
    std::vector<FreqPosting> postings;
    if (const auto record = index.FindTermInfo(QXTerm(term))) {
        // The index has to hold postings, since the narrowed pointer is used at once.
        const auto stream = InvertedIndex::QXNarrow(index)->GetFreqPostings(*record);
        while (const auto posting = stream->Next())
            postings.push_back(*posting);
        // A stream that has ended must stay ended when asked again.
        EXPECT_FALSE(stream->Next());
    }
    return postings;
}

std::unique_ptr<TermIndex> IndexFixture::MakeIndex(QXStorage& where, FourCharCode kind) {
    auto corpus = std::make_unique<NamedTextCorpus>(texts);
    auto analysis = std::make_unique<SimpleAnalysis>();
    switch (kind) {
    case InvertedIndexType:
        return std::make_unique<InvertedIndex>(where, std::move(corpus), std::move(analysis));
    case VectorIndexType:
        return std::make_unique<VectorIndex>(where, std::move(corpus), std::move(analysis));
    case InVecIndexType:
        return std::make_unique<InVecIndex>(where, std::move(corpus), std::move(analysis));
    default:
        return std::make_unique<TermIndex>(where, std::move(corpus), std::move(analysis));
    }
}

void IndexFixture::Create(FourCharCode kind) {
    // The index refers to the storage, so it has to go before the storage is replaced.
    index.reset();
    storage = MakeHFSStorage(path);
    storage->Initialize();
    indexKind = kind;
    index = MakeIndex(*storage, kind);
    index->Initialize();
}

void IndexFixture::ReopenIndex(bool writable) {
    index.reset();
    Reopen(writable);
    index = MakeIndex(*storage, indexKind);
    index->Open();
}

void IndexFixture::Commit() {
    // Flushing first moves the index's pending changes into the storage; committing first would
    // leave them out.
    index->Flush();
    storage->Commit();
}

TermIndex& IndexFixture::MakeOther(FourCharCode kind, const Texts& docs) {
    // Later additions may move this entry, but the index itself is on the heap, so the returned
    // reference stays valid.
    Other& other = others.emplace_back();
    other.storage = QXMakeMemStorage();
    other.storage->Initialize();
    other.index = MakeIndex(*other.storage, kind);
    other.index->Initialize();
    for (const auto& [name, text] : docs)
        Add(*other.index, name, text);
    other.index->Flush();
    return *other.index;
}

DocID IndexFixture::Add(TermIndex& to, const std::string& name, std::string text) {
    // Stored first, because the index gets the text through the corpus. Reusing a name replaces
    // the text for all indexes of the fixture.
    texts[name] = std::move(text);
    return to.AddDocWithID(std::make_unique<StringDoc>(name));
}

void IndexFixture::PatchRoot(std::uint32_t offset, std::string_view bytes) {
    // The patch must lie within the root's first 64 bytes. An index already open is not told, so
    // reopen it to have the new bytes read.
    Write(Read(RootBlock(), 64).replace(offset, bytes.size(), bytes), RootBlock());
    storage->Commit();
}

} // namespace vandrel::test
