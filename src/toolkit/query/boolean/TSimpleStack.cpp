/*
 * Keeps the entries in a vector whose slots are reused: Pop lowers the count but leaves the slot,
 * and Push overwrites it. The height is therefore the count and not the vector's size.
 */
#include "toolkit/query/boolean/TSimpleStack.h"

#include "toolkit/core/QXException.h"

namespace vandrel {

namespace {

bool IsWritten(const TStackEntry& entry) {
    return entry.type != TStackEntry::Type::SideBySide;
}

} // namespace

void TSimpleStack::Push(const TStackEntry& entry) {
    // An understood "or" passes even when the stack is full, since only written entries use up the
    // capacity.
    QXRequire(!IsWritten(entry) || !IsFull(), kFullMessage, QXQueryTooLong);
    if (count < slots.size())
        slots[count] = entry;
    else
        slots.push_back(entry);
    ++count;
    written += IsWritten(entry);
}

std::optional<TStackEntry> TSimpleStack::Pop() {
    if (IsEmpty())
        return std::nullopt;
    const TStackEntry top = slots[--count];
    // Mirrors the count made in Push, so popping a written entry makes room for another.
    written -= IsWritten(top);
    return top;
}

const TStackEntry* TSimpleStack::GetEntry(std::uint32_t i) const {
    return i >= 1 && i <= count ? &slots[i - 1] : nullptr;
}

void TSimpleStack::Destroy() {
    slots.clear();
    count = written = 0;
}

} // namespace vandrel
