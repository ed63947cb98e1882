#pragma once

#include "toolkit/analysis/QXTerm.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

namespace vandrel {

/// A hash table of entries that each own a `term`. Indexing looks a term up for every token, but
/// needs the terms in order only once, when it flushes. Adding an entry may move the others.
template <class Entry>
class TermTable : public QXObject {
public:
    std::uint32_t Count() const { return entries.size(); }

    /// The entry of `term`, or null.
    Entry* Get(const QXTerm& term) {
        if (entries.empty())
            return nullptr;
        const std::uint32_t hash = Hash(term);
        for (std::size_t i = Wrap(hash); slots[i].number != 0; i = Wrap(i + 1)) {
            Entry& entry = entries[slots[i].number - 1];
            if (slots[i].hash == hash && entry.term->EqualNonVirtual(term))
                return &entry;
        }
        return nullptr;
    }

    /// A new entry for `term`, which must not have one.
    Entry& Add(std::unique_ptr<QXTerm> term) {
        if (2 * entries.size() >= slots.size())
            Grow();
        Entry& entry = entries.emplace_back();
        entry.term = std::move(term);
        Place({Hash(*entry.term), Count()});
        return entry;
    }

    // The entries in the order in which they were added.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

    /// Empties the table, and returns its entries in term order.
    QXVector<Entry> TakeSorted() {
        slots.clear();
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.term->LessThanNonVirtual(*b.term);
        });
        return std::exchange(entries, {});
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = 0; ///< Of its entry, counted from 1; 0 in a free slot.
    };

    static constexpr std::size_t FirstSlotCount = 256;

    static std::uint32_t Hash(const QXTerm& term) {
        return std::hash<std::string_view>()(term.GetData());
    }

    std::size_t Wrap(std::size_t i) const { return i & (slots.size() - 1); }

    void Place(Slot slot) {
        std::size_t i = Wrap(slot.hash);
        while (slots[i].number != 0)
            i = Wrap(i + 1);
        slots[i] = slot;
    }

    void Grow() {
        const std::size_t count = std::max(2 * slots.size(), FirstSlotCount);
        for (const Slot slot : std::exchange(slots, QXVector<Slot>(count))) {
            if (slot.number != 0)
                Place(slot);
        }
    }

    QXVector<Entry> entries;
    QXVector<Slot> slots; ///< A power of two of them, at most half in use.
};

} // namespace vandrel
