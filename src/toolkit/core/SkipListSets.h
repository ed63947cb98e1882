#pragma once

#include "toolkit/core/SkipList.h"

#include <string_view>

namespace vandrel {

/// A skip list of keys alone, which are looked up as a `KeyView`.
template <class Key, class KeyView = Key>
class SkipListSet : public SkipList<Key> {
    using List = SkipList<Key>;

public:
    /// Both answer whether `key` was present.
    bool Put(KeyView key) { return List::Put(Key(key)).has_value(); }
    bool Remove(KeyView key) { return List::Remove(key).has_value(); }

    bool Member(KeyView key) const { return List::Get(key) != nullptr; }
    static KeyView NodeKey(const typename List::Node* node) { return node->data; }
};

template <class Key, class Value>
struct MapEntry {
    Key key;
    Value value;
};

/// Orders the entries of a map, among each other and against bare keys.
template <class KeyOrder>
struct ByKey {
    bool operator()(const auto& a, const auto& b) const { return KeyOrder()(KeyOf(a), KeyOf(b)); }

    static const auto& KeyOf(const auto& item) {
        if constexpr (requires { item.key; })
            return item.key;
        else
            return item;
    }
};

/// A skip list of keys with a small value each.
template <class Key, class Value, class KeyView = Key, class KeyOrder = std::less<>>
class SkipListMap : public SkipList<MapEntry<Key, Value>, ByKey<KeyOrder>> {
    using List = SkipList<MapEntry<Key, Value>, ByKey<KeyOrder>>;

public:
    /// Both answer whether `key` was present.
    bool Put(KeyView key, Value value) { return List::Put({Key(key), value}).has_value(); }
    bool Remove(KeyView key) { return List::Remove(key).has_value(); }

    /// The value of `key`; zero or null when it is absent.
    Value Get(KeyView key) const {
        const auto* entry = List::Get(key);
        return entry ? entry->value : Value();
    }

    static KeyView NodeKey(const typename List::Node* node) { return node->data.key; }
    static Value NodeValue(const typename List::Node* node) { return node->data.value; }
};

using UInt32Set = SkipListSet<std::uint32_t>;
using UInt32VoidMap = SkipListMap<std::uint32_t, void*>;

// Strings are copied in, and ordered by their bytes taken as unsigned.
using StringSet = SkipListSet<QXString, std::string_view>;
using StringUInt32Map = SkipListMap<QXString, std::uint32_t, std::string_view>;

/// File addresses with their block ids, the highest address first.
using AddressIdMap = SkipListMap<std::uint32_t, std::uint32_t, std::uint32_t, std::greater<>>;

} // namespace vandrel
