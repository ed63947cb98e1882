#pragma once

// The stored bytes of records and corpus settings, and the contents of texts and corpora.

#include "toolkit/corpus/QXCorpus.h"
#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vandrel::test {

/// One block of a storage in memory.
struct ScratchBlock {
    explicit ScratchBlock(std::string_view bytes = {}) {
        storage->Initialize();
        id = storage->Allocate();
        QXOutputBlock(*storage, id, static_cast<std::uint32_t>(bytes.size())).WriteBuffer(bytes);
    }

    std::string Read(std::uint32_t length) const {
        return std::string(QXInputBlock(*storage, id).ReadString(length));
    }

    std::unique_ptr<QXStorage> storage = QXMakeMemStorage();
    BlockID id = 0;
};

/// What `record` stores. Fails the test when StoreSize() says otherwise.
inline std::string StoredBytes(const QXStorable& record) {
    const ScratchBlock block;
    {
        QXOutputBlock out(*block.storage, block.id, record.StoreSize());
        const std::uint32_t start = block.storage->GetStoreStream().GetPosition();
        record.Store(out);
        EXPECT_EQ(block.storage->GetStoreStream().GetPosition() - start, record.StoreSize());
    }
    return block.Read(record.StoreSize());
}

template <class Record>
std::unique_ptr<Record> Restored(const Record& prototype, std::string_view bytes) {
    const ScratchBlock block(bytes);
    QXInputBlock in(*block.storage, block.id);
    const std::uint32_t start = in.GetPosition();
    auto record = RestoreLike(prototype, in);

    const std::uint32_t end = in.GetPosition();
    in.ReturnTo(start);
    prototype.Skip(in);
    EXPECT_EQ(in.GetPosition(), end) << "Skip() and Restore() disagree";
    return record;
}

/// Checks that `doc` is stored as `bytes`, and that its copy and what `corpus` restores are too.
inline void ExpectStoredAs(const QXCorpus& corpus, const QXDoc& doc, const std::string& bytes) {
    EXPECT_EQ(StoredBytes(doc), bytes);
    EXPECT_EQ(StoredBytes(*doc.DeepCopy()), bytes);
    const std::unique_ptr<QXDoc> restored = Restored(*corpus.GetProtoDoc(), bytes);
    EXPECT_EQ(StoredBytes(*restored), bytes);
    EXPECT_TRUE(restored->Equal(doc));
}

/// Checks both comparisons on every pair of `records`.
template <class Record>
void ExpectAscending(const std::vector<Record>& records) {
    for (std::size_t a = 0; a < records.size(); ++a) {
        for (std::size_t b = 0; b < records.size(); ++b) {
            EXPECT_EQ(records[a].LessThan(records[b]), a < b) << a << " and " << b;
            EXPECT_EQ(records[a].Equal(records[b]), a == b) << a << " and " << b;
        }
    }
}

inline std::string NextPiece(QXDocText& text, std::size_t size) {
    std::vector<std::uint8_t> buffer(size);
    buffer.resize(text.GetNextBuffer(buffer));
    return {buffer.begin(), buffer.end()};
}

/// The rest of `text`, read in pieces of `size`.
inline std::string ReadText(QXDocText& text, std::size_t size = 7) {
    std::string whole;
    for (std::string piece; !(piece = NextPiece(text, size)).empty();)
        whole += piece;
    return whole;
}

/// "name=text" of every document that `corpus` lists, each read after it was stored and restored.
inline std::vector<std::string> Contents(QXCorpus& corpus) {
    std::vector<std::string> contents;
    for (const auto iterator = corpus.GetDocIterator(); const auto doc = iterator->GetNextDoc();) {
        const std::unique_ptr<QXDoc> restored = Restored(*corpus.GetProtoDoc(), StoredBytes(*doc));
        contents.push_back(std::string(restored->GetName()) + '=' +
                           ReadText(*corpus.GetDocText(*restored)));
    }
    return contents;
}

} // namespace vandrel::test
