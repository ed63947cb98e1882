#pragma once

#include "toolkit/index/term/TermIndex.h"

#include <map>

namespace vandrel {

/// Keeps the documents that searches have fetched from read-only indexes. One search after another
/// finds many of the same, and each lies in a B-tree page of its own.
class RecentDocs {
public:
    /// The index's GetStoredIDDoc(), valid until the next call.
    const QXDoc& Get(const TermIndex& index, DocID docID) {
        if (docs.size() >= Capacity)
            docs.clear();
        std::unique_ptr<QXDoc>& doc = docs[{docID, &index}];
        if (!doc || index.GetStorage().IsWritable())
            doc = index.GetStoredIDDoc(docID);
        return *doc;
    }

private:
    /// About a megabyte of a help book's documents.
    static constexpr std::size_t Capacity = 2048;

    using Key = std::pair<DocID, const TermIndex*>;
    using Entry = std::pair<const Key, std::unique_ptr<QXDoc>>;

    std::map<Key, std::unique_ptr<QXDoc>, std::less<>, QXAllocator<Entry>> docs;
};

} // namespace vandrel
