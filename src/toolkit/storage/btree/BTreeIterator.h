#pragma once

#include "toolkit/core/SkipListSets.h"
#include "toolkit/storage/btree/BTree.h"

namespace vandrel {

/// Walks a BTree one record ahead of its caller, and keeps the pages on its way locked in their
/// caches. When the tree changes those locks lapse, and it finds its way anew.
class BTreeIterator final : public QXOrderedStorableIterator {
public:
    /// Starts at the first record that is not less than `from`, or, without one, at the first.
    BTreeIterator(BTree& bTree, const QXOrderedStorable* from);
    ~BTreeIterator() override;
    BTreeIterator(const BTreeIterator&) = delete;
    BTreeIterator& operator=(const BTreeIterator&) = delete;

    std::unique_ptr<QXOrderedStorable> Next() override;

private:
    /// The entry of a page that the walk rests on, or is below.
    struct IteratorFrame {
        const Page* page;
        std::size_t entry;
    };

    /// Unlocks the pages of the frames, unless their locks are stale, and drops the frames.
    void ReleaseFrames();
    void ReleaseFramesQuietly() noexcept;
    void BuildStack(const QXOrderedStorable* from);
    void Increment();
    void PushForward();
    void PopFinished();

    const Page& GetLockedPage();
    void Pop();
    std::unique_ptr<QXOrderedStorable> CopyOfTop() const;

    BTree& bTree;
    QXVector<IteratorFrame> frames;             ///< From the root down.
    std::unique_ptr<QXOrderedStorable> current; ///< What Next() returns; null at the end.
    std::uint32_t timeStamp = 0;                ///< The tree's, when the frames were made.
    bool lostWay = false;                       ///< A step failed, and the frames lead elsewhere.
    UInt32Set entered; ///< A damaged tree could lead through the same pages almost without end.
};

} // namespace vandrel
