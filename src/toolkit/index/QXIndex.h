#pragma once

#include "toolkit/analysis/QXAnalysis.h"
#include "toolkit/corpus/QXCorpus.h"
#include "toolkit/index/QXIndexTypes.h"

#include <memory>
#include <span>
#include <string_view>

namespace vandrel {

/// The name of the root block of an index that was given no block id.
inline constexpr std::string_view QXDefaultIndexName = "QXDefaultIndex";

/// An index of the documents of one corpus, kept in a storage that must outlive it.
///
/// Call Initialize() or Open() once; if that fails, the index is fit only for deletion. Whatever
/// needs an open index raises IndexNotOpen before then. Changes are kept by Flush() followed by the
/// storage's Commit(); destruction writes nothing. Used by one thread at a time.
class QXIndex : public QXObject {
public:
    /// Tells the index classes apart: the address of an object that each class has to itself.
    using ClassID = const void*;
    static ClassID QXClassID();

    /// Makes a new, empty index in a writable storage.
    virtual void Initialize();
    /// Opens a stored index. Raises IndexInvalid when it was made of other types than this one.
    virtual void Open();

    /// Adds the documents that only the corpus has, deletes those that only the index has, and
    /// flushes. The corpus must list its documents in ascending order.
    virtual void Update();
    virtual void AddDoc(std::unique_ptr<QXDoc> doc) = 0;
    virtual void RenameDoc(const QXDoc& oldName, const QXDoc& newName) = 0;
    virtual void DeleteDoc(const QXDoc& doc) = 0;

    /// Writes all changes, the root and the corpus's settings to the storage.
    virtual void Flush();
    /// Gives up the space of deleted documents, in the kinds of index that hold on to it.
    virtual void Compact();
    /// Adds the documents of other indexes, none of which may be null.
    virtual void Merge(std::span<QXIndex* const> indices) = 0;

    virtual bool IsDocIndexed(const QXDoc& doc) const = 0;
    virtual std::uint32_t GetDocCount() const = 0;
    /// The indexed documents in ascending order. An iterator must not outlive its index.
    virtual std::unique_ptr<QXDocIterator> GetDocIterator() const = 0;
    /// The same, from the first document that is not less than `from`.
    virtual std::unique_ptr<QXDocIterator> GetDocIterator(const QXDoc& from) const = 0;

    /// This object as the class `classID`, or null. Call that class's QXNarrow() instead.
    virtual void* QXNarrowInternal(ClassID classID);

    QXStorage& GetStorage() const { return storage; }
    QXCorpus& GetCorpus() const { return *corpus; }
    /// The analysis with which documents are indexed.
    QXAnalysis& GetAnalysis() const { return *analysis; }
    /// The analysis for queries: the preferred one when it is set, else the index's own.
    virtual const QXAnalysis& GetQueryAnalysis() const;
    /// `preferred` stays the caller's; null sets none.
    void SetPreferredAnalysis(const QXAnalysis* preferred);

    QXIndexTypes GetIndexTypes() const;
    /// When the root was last stored, in seconds since 1970; 0 for a root of the old format.
    std::uint32_t UpdateTime() const { return updateTime; }

    /// The most distinct terms that are taken from one document or query text.
    std::uint32_t GetMaxDocumentSize() const { return maxDocumentSize; }
    void SetMaxDocumentSize(std::uint32_t terms) { maxDocumentSize = terms; }

protected:
    /// Reads and writes nothing. A `rootBlockID` of 0 means the block QXDefaultIndexName. An index
    /// without a corpus or an analysis can be neither initialized nor opened.
    QXIndex(QXStorage& storage, std::unique_ptr<QXCorpus> corpus,
            std::unique_ptr<QXAnalysis> analysis, FourCharCode indexType, BlockID rootBlockID);

    // A derived index calls its base's version of these first, then adds its own part.

    virtual std::uint32_t RootSize() const;
    virtual void StoreRoot(QXOutputBlock& out);
    virtual void RestoreRoot(QXInputBlock& in);
    /// Creates what a new index keeps beside its root.
    virtual void Initializing();

    void RequireOpen() const;
    void RequireNotOpen() const;
    /// RequireOpen(), and StorageNotWritable on a read-only storage.
    void RequireWritable() const;

    QXMutex& GetMutex() const { return *mutex; }

private:
    void WriteRoot();
    void ReadRoot();
    void OpenSettings();

    std::uint32_t updateTime = 0;
    BlockID corpusBlockID = 0;
    BlockID analysisBlockID = 0;
    bool isOpen = false;
    std::unique_ptr<QXMutex> mutex = QXNewMutex();
    const QXAnalysis* preferredAnalysis = nullptr;
    QXStorage& storage;
    std::unique_ptr<QXCorpus> corpus;
    std::unique_ptr<QXAnalysis> analysis;
    FourCharCode indexType;
    BlockID indexRoot;
    std::uint32_t maxDocumentSize = 2000;
};

} // namespace vandrel
