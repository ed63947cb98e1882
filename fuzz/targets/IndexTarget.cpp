// A combined index and a query, through the parts of the toolkit that the help search leaves out.

#include "Target.h"
#include "support/Raised.h"
#include "support/TempFolder.h"
#include "toolkit/analysis/SimpleAnalysis.h"
#include "toolkit/corpus/memory/StringCorpus.h"
#include "toolkit/index/vector/InVecIndex.h"
#include "toolkit/query/inverted/InvertedAccessor.h"
#include "toolkit/query/vector/VectorAccessor.h"

#include <array>
#include <cmath>

namespace vandrel::fuzz {
namespace {

using test::RaisedCode;

constexpr std::uint32_t kMostHits = 3;
// indexFile stores the vector accessor's data under this name and searchVectors looks it up again,
// so both must use the same one.
constexpr std::string_view kVectorAccessorBlock = "Vectors";

// Writing and reading both build the index here, so they agree on the corpus and the analysis. The
// index works on `storage`, which must outlive it; callers therefore declare the storage first.
std::unique_ptr<InVecIndex> makeIndex(QXStorage& storage) {
    return std::make_unique<InVecIndex>(storage, std::make_unique<StringCorpus>(FourChars("Text")),
                                        std::make_unique<SimpleAnalysis>());
}

QByteArray indexFile(int docCount) {
    const test::TempFolder folder;
    const auto storage = MakeHFSStorage(folder / "index");
    storage->Initialize();
    const auto index = makeIndex(*storage);
    index->Initialize();
    const std::array words{"red", "red red hen", "owl", "hen", "cat owl"};
    for (int doc = 0; doc < docCount; ++doc) {
        index->AddDoc(
            std::make_unique<StringDoc>(std::to_string(doc) + " fox " + words[doc % words.size()]));
    }
    index->Flush();
    // The text must equal what the loop made for document 2: its number, " fox " and words[2].
    // Flushing before and after puts the deletion in a batch of its own, on top of documents
    // already written.
    index->DeleteDoc(StringDoc("2 fox owl"));
    index->Flush();
    InvertedAccessor(std::array<InvertedIndex*, 1>{index.get()}).StoreInitialization();
    VectorAccessor(std::array<VectorIndex*, 1>{index.get()})
        .StoreInitialization(storage.get(), storage->AllocateNamedBlock(kVectorAccessorBlock));
    // Comes after both accessors have stored their data, so that the commit takes in their blocks,
    // and before the file is read back.
    storage->Commit();
    storage->Compact();
    return bytesOf(test::ReadFile(folder / "index"));
}

void requireSound(const RankedHits& hits) {
    require(hits.size() <= kMostHits, "no more hits are given than were asked for");
    for (const auto& hit : hits)
        require(std::isfinite(hit->GetScore()), "a score is finite");
}

// Each step has a RaisedCode of its own, so an error raised by one does not keep the next from
// running. A failed requireSound still ends the process, because require aborts instead of
// throwing.
void searchByRank(RankedAccessor& accessor, TermIndex& index, std::string_view query) {
    RaisedCode([&] { requireSound(accessor.RankedSearch(query, {}, kMostHits, 2)); });
    RaisedCode([&] { accessor.GetTermsRelated(query, 2); });
    RaisedCode([&] {
        // An index without documents skips this part. `doc` has to stay alive until the end of the
        // block, as the example holds only a bare pointer to it.
        if (const auto doc = index.GetDocIterator()->GetNextDoc()) {
            std::array example{RankedQueryDoc{doc.get(), &index}};
            accessor.GetDocTopic(example[0], 2);
            // The text is empty, so the example document alone serves as the query.
            requireSound(accessor.RankedSearch("", example, kMostHits, 2));
        }
    });
}

void searchPostings(InvertedIndex& index, std::string_view query) {
    InvertedAccessor accessor(std::array{&index});
    accessor.Update();
    searchByRank(accessor, index, query);
    RaisedCode([&] { requireSound(accessor.RankedSearchBoolean(query, kMostHits)); });
    RaisedCode([&] { requireSound(accessor.RankedSearchRequired(query, kMostHits)); });
}

void searchVectors(VectorIndex& index, std::string_view query) {
    VectorAccessor accessor(std::array{&index});
    // A damaged file may lack this block. An error raised here reaches the RaisedCode around
    // searchVectors in run, and the vector searches are then skipped.
    accessor.Update(&index.GetStorage(), index.GetStorage().TOC_Get(kVectorAccessorBlock));
    searchByRank(accessor, index, query);
}

class IndexTarget final : public Target {
public:
    bool takesQueryAndFile() const override { return true; }

    QByteArrayList seeds() override {
        QByteArrayList seeds;
        // Five documents use each entry of `words` once; 129 go through the list many times over.
        for (const int docCount : {5, 129}) {
            const QByteArray file = indexFile(docCount);
            for (const char* query : {"fox red owl", "(fox&red)!hen|cat", "+fox -hen owl"})
                seeds += QueryAndFile::join(query, file);
        }
        return seeds;
    }

    void run(std::string_view input) override {
        const QueryAndFile parts(input);
        const std::string path = writeScratchFile("index", parts.file).toStdString();
        // Only a storage that may be written to reads its free lists.
        RaisedCode([&] { MakeHFSStorage(path)->Open(/*writable=*/true); });
        // The outer RaisedCode covers opening, without which there is nothing to search. The inner
        // ones keep the steps apart: an index that fails validation is still searched, and an
        // error in the postings leaves the vectors to be tried.
        RaisedCode([&] {
            const auto storage = MakeHFSStorage(path);
            storage->Open(/*writable=*/false);
            const auto index = makeIndex(*storage);
            index->Open();
            RaisedCode([&] { index->Validate(/*assertOnError=*/false, /*docsOnly=*/false); });
            RaisedCode([&] { searchPostings(*index, parts.query); });
            RaisedCode([&] { searchVectors(*index, parts.query); });
        });
    }
};

} // namespace

std::unique_ptr<Target> makeIndexTarget() {
    return std::make_unique<IndexTarget>();
}

} // namespace vandrel::fuzz
