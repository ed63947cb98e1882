#include "toolkit/storage/btree/BTreeIterator.h"

#include "toolkit/core/QXException.h"

#include <utility>

namespace vandrel {

BTreeIterator::BTreeIterator(BTree& bTree, const QXOrderedStorable* from) : bTree(bTree) {
    try {
        BuildStack(from);
        current = CopyOfTop();
    } catch (...) {
        // No destructor gives back the locks of an iterator that was never made.
        ReleaseFramesQuietly();
        throw;
    }
}

BTreeIterator::~BTreeIterator() {
    const QXLock lock(bTree.GetMutex());
    ReleaseFramesQuietly();
}

std::unique_ptr<QXOrderedStorable> BTreeIterator::Next() {
    const QXLock lock(bTree.GetMutex());
    if (!current)
        return nullptr;

    if (std::exchange(lostWay, true) || timeStamp != bTree.timeStamp) {
        BuildStack(current.get());
        current = CopyOfTop();
        if (!current)
            return nullptr;
    }
    Increment();
    auto result = std::exchange(current, CopyOfTop());
    lostWay = false;
    return result;
}

void BTreeIterator::ReleaseFrames() {
    // A change of the tree has made the locks lapse, and may have deleted their pages.
    while (timeStamp == bTree.timeStamp && !frames.empty())
        Pop();
    frames.clear();
}

void BTreeIterator::ReleaseFramesQuietly() noexcept {
    try {
        ReleaseFrames();
    } catch (...) {
        // A page that could not be written stays dirty, and fails the tree's next Flush().
    }
}

void BTreeIterator::BuildStack(const QXOrderedStorable* from) {
    bTree.RequireUsable();
    ReleaseFrames();
    timeStamp = bTree.timeStamp;
    entered.Clear();

    for (const Page* page = bTree.root.get();; page = &GetLockedPage()) {
        const std::size_t entry = from ? page->FingerEntry(*from) : 0;
        frames.push_back({page, entry});
        if (page->IsLeaf() || (from && page->HoldsAt(entry, *from)))
            break;
    }
    PopFinished();
}

void BTreeIterator::Increment() {
    ++frames.back().entry;
    PushForward();
    PopFinished();
}

/// Goes down to the smallest record below the top frame's entry.
void BTreeIterator::PushForward() {
    while (!frames.back().page->IsLeaf())
        frames.push_back({&GetLockedPage(), 0});
}

void BTreeIterator::PopFinished() {
    while (!frames.empty() && frames.back().entry == frames.back().page->Count())
        Pop();
}

/// The child below the top frame's entry.
const Page& BTreeIterator::GetLockedPage() {
    const std::size_t level = frames.size() - 1;
    QXRequire(level < bTree.caches.size(), "level greater than the depth", QXAssertionFailure);
    const BlockID id = frames.back().page->Child(frames.back().entry);
    QXRequire(!entered.Put(id), "btree page entered twice", StorageInvalid);
    return bTree.caches[level].Get(id, timeStamp, true);
}

void BTreeIterator::Pop() {
    const BlockID id = frames.back().page->Id();
    frames.pop_back();
    // A walk over a read-only file keeps no page that it has left.
    if (!frames.empty())
        bTree.caches[frames.size() - 1].Unlock(id, timeStamp, !bTree.pages.storage->IsWritable());
}

std::unique_ptr<QXOrderedStorable> BTreeIterator::CopyOfTop() const {
    return frames.empty() ? nullptr : CopyOf(frames.back().page->Record(frames.back().entry));
}

} // namespace vandrel
