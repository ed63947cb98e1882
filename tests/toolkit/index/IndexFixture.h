#pragma once

#include "toolkit/corpus/memory/StringCorpus.h"
#include "toolkit/index/vector/InVecIndex.h"
#include "toolkit/storage/StorageFixture.h"

#include <map>
#include <string>
#include <vector>

namespace vandrel::test {

/// Texts by the names of their documents.
using Texts = std::map<std::string, std::string>;
/// Numbers by term.
using Counts = std::map<std::string, std::uint32_t>;

/// The `n`th of many words, in ascending order.
std::string Word(std::uint32_t n);

std::string NameOf(const QXDoc& doc);
Counts CountsOf(const TFMap& map);
/// The document count in each term's record.
Counts DocCounts(const TermIndex& index);
/// Empty for a term that is not indexed.
std::vector<FreqPosting> Postings(TermIndex& index, std::string_view term);

/// An index in a real file, over documents that are known by name, with the simple analysis.
class IndexFixture : public StorageFixture {
protected:
    /// Neither initialized nor opened.
    std::unique_ptr<TermIndex> MakeIndex(QXStorage& where, FourCharCode kind);

    /// Starts the file anew, with an empty index.
    void Create(FourCharCode kind);
    /// Drops the index, and opens it as last committed.
    void ReopenIndex(bool writable = true);
    void Commit();

    /// A further index, in memory, which lasts as long as the test.
    TermIndex& MakeOther(FourCharCode kind, const Texts& docs = {});

    DocID Add(TermIndex& to, const std::string& name, std::string text);
    DocID Add(const std::string& name, std::string text) {
        return Add(*index, name, std::move(text));
    }
    void Delete(std::string_view name) { index->DeleteDoc(StringDoc(name)); }
    void Merge(const std::vector<QXIndex*>& sources) { index->Merge(sources); }

    DocID IDOf(std::string_view name) const {
        return index->GetDocInfo(StringDoc(name), false)->GetDocID();
    }
    InvertedIndex& Inverted() const { return *InvertedIndex::QXNarrow(*index); }
    VectorIndex& Vector() const { return *VectorIndex::QXNarrow(*index); }

    BlockID RootBlock() const { return storage->TOC_Get(QXDefaultIndexName); }
    std::uint32_t RootWord(std::uint32_t offset) {
        return FourChars(Read(RootBlock(), offset + 4).substr(offset));
    }
    /// Commits the index with other bytes at `offset` of its root.
    void PatchRoot(std::uint32_t offset, std::string_view bytes);

    Texts texts; ///< The corpus of all the indexes.
    std::unique_ptr<TermIndex> index;

private:
    struct Other {
        std::unique_ptr<QXStorage> storage;
        std::unique_ptr<TermIndex> index;
    };

    FourCharCode indexKind = 0;
    std::vector<Other> others;
};

} // namespace vandrel::test
