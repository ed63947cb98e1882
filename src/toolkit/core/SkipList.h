#pragma once

#include "toolkit/core/QXObject.h"
#include "toolkit/core/QXScopeGuards.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace vandrel {

inline constexpr std::uint32_t SL_MaxHeight = 16;
inline constexpr std::uint32_t SL_RandomSeed = 0xFFF84C;
inline constexpr std::uint32_t SL_RandomMultiplier = 221;
inline constexpr std::uint32_t SL_RandomBits = 24;
inline constexpr std::uint32_t SL_RandomMax = (1u << SL_RandomBits) - 1;

/// The heights of a skip list's new nodes: a fixed sequence, so that a list's shape is repeatable.
class SkipListHeights {
public:
    std::uint32_t RandomHeight() {
        std::uint32_t height = 0;
        do {
            ++height;
            seed = seed * SL_RandomMultiplier & SL_RandomMax;
        } while (seed >> (SL_RandomBits - 2) == 3);
        return std::min(height, SL_MaxHeight);
    }

private:
    std::uint32_t seed = SL_RandomSeed;
};

/// An ordered set in memory. `Order` is a strict order on values, and on values and whatever keys
/// they are looked up by; two values are equal when neither comes first. A value stays where it is
/// until it is removed, and may be changed there in ways that keep its place in the order.
template <class Value, class Order = std::less<>>
class SkipList : public QXObject {
public:
    /// Lies in one block with its links, one for each level that it is on.
    struct alignas(std::max(alignof(Value), alignof(void*))) Node {
        Value data;
    };

    /// A place between two nodes: for each level, the links of the last node before it. Any change
    /// of the list that is not made through this finger spoils it.
    using Finger = std::array<Node**, SL_MaxHeight>;

    template <class Element>
    class Iterator {
    public:
        explicit Iterator(Node* node) : node(node) {}
        Element& operator*() const { return node->data; }
        Iterator& operator++() {
            node = Next(node);
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        Node* node;
    };

    SkipList() = default;
    explicit SkipList(Order order) : lessThan(std::move(order)) {}
    SkipList(SkipList&& other) noexcept : lessThan(other.lessThan) { Swap(other); }
    SkipList& operator=(SkipList&& other) noexcept {
        Swap(other);
        return *this;
    }
    ~SkipList() override { Clear(); }

    std::uint32_t Count() const { return count; }

    /// Inserts `value`, or puts it in the place of the equal value, which is then returned.
    std::optional<Value> Put(Value value) {
        Finger finger;
        if (Node* node = Find(value, finger))
            return std::exchange(node->data, std::move(value));
        Insert(std::move(value), finger);
        return std::nullopt;
    }

    /// The value equal to `key`, or null.
    template <class Key>
    Value* Get(const Key& key) const {
        Finger finger;
        Node* node = Find(key, finger);
        return node ? &node->data : nullptr;
    }

    /// Takes out the value equal to `key`.
    template <class Key>
    std::optional<Value> Remove(const Key& key) {
        Finger finger;
        if (Node* node = Find(key, finger))
            return RemoveNode(node, finger);
        return std::nullopt;
    }

    /// Takes out the smallest value.
    std::optional<Value> Pop() {
        if (count == 0)
            return std::nullopt;
        Finger finger;
        FingerStart(finger);
        return RemoveNode(First(), finger);
    }

    /// The largest value, or null.
    Value* Last() const { return count == 0 ? nullptr : &LastNode()->data; }

    void Clear() {
        for (Node* node = First(); node;)
            Free(std::exchange(node, Next(node)));
        head = {};
        level = count = 0;
    }

    Iterator<Value> begin() { return Iterator<Value>(First()); }
    Iterator<Value> end() { return Iterator<Value>(nullptr); }
    Iterator<const Value> begin() const { return Iterator<const Value>(First()); }
    Iterator<const Value> end() const { return Iterator<const Value>(nullptr); }

    // Nodes; each of these answers null where there is none.

    Node* First() const { return head[0]; }
    static Node* Next(Node* node) { return NodeLevels(node)[0]; }
    static Node** NodeLevels(Node* node) { return reinterpret_cast<Node**>(node + 1); }

    Node* LastNode() const {
        Finger finger;
        return Walk(finger, [](const Value&) { return true; });
    }

    /// The last node that is less than `node`.
    Node* PreviousNode(const Node* node) const {
        Finger finger;
        return Walk(finger, [&](const Value& value) { return lessThan(value, node->data); });
    }

    // Fingers, with which a search and the change that follows it take one pass.

    /// Puts the finger before the first node that is not less than `key`, and returns that node.
    template <class Key>
    Node* SetFinger(const Key& key, Finger& finger) const {
        Walk(finger, [&](const Value& value) { return lessThan(value, key); });
        return FingeredNode(finger);
    }

    /// SetFinger(), but the node is returned only when it equals `key`.
    template <class Key>
    Node* Find(const Key& key, Finger& finger) const {
        Node* node = SetFinger(key, finger);
        return node && !lessThan(key, node->data) ? node : nullptr;
    }

    void FingerStart(Finger& finger) const { finger.fill(HeadLinks()); }
    void FingerEnd(Finger& finger) const {
        Walk(finger, [](const Value&) { return true; });
    }
    static Node* FingeredNode(const Finger& finger) { return finger[0][0]; }

    /// Inserts at the finger, which then rests behind the new node.
    Node* Insert(Value value, Finger& finger) {
        const std::uint32_t height = heights.RandomHeight();
        QXDeleteArrayOnUnwind block(QXMallocSized(sizeof(Node) + height * sizeof(void*)));
        Node* node = ::new (block.get()) Node{std::move(value)};
        static_cast<void>(block.release());

        for (; level < height; ++level)
            finger[level] = HeadLinks();
        for (std::uint32_t i = 0; i < height; ++i) {
            NodeLevels(node)[i] = std::exchange(finger[i][i], node);
            finger[i] = NodeLevels(node);
        }
        ++count;
        return node;
    }

    /// Takes out `node`, which lies right behind the finger.
    Value RemoveNode(Node* node, const Finger& finger) {
        Value value = std::move(node->data);
        for (std::uint32_t i = 0; i < level && finger[i][i] == node; ++i)
            finger[i][i] = NodeLevels(node)[i];
        Free(node);
        while (level > 0 && !head[level - 1])
            --level;
        --count;
        return value;
    }

private:
    Node** HeadLinks() const { return const_cast<Node**>(head.data()); }

    /// Moves the finger past every value that `passes`, and returns the last node passed.
    template <class Passes>
    Node* Walk(Finger& finger, Passes passes) const {
        Node* last = nullptr;
        Node** links = finger[0] = HeadLinks();
        for (std::uint32_t i = level; i-- > 0;) {
            while (links[i] && passes(std::as_const(links[i]->data))) {
                last = links[i];
                links = NodeLevels(last);
            }
            finger[i] = links;
        }
        return last;
    }

    static void Free(Node* node) {
        node->~Node();
        QXFree(node);
    }

    void Swap(SkipList& other) noexcept {
        std::swap(head, other.head);
        std::swap(level, other.level);
        std::swap(count, other.count);
        std::swap(heights, other.heights);
    }

    std::array<Node*, SL_MaxHeight> head{};
    std::uint32_t level = 0;
    std::uint32_t count = 0;
    SkipListHeights heights;
    [[no_unique_address]] Order lessThan;
};

} // namespace vandrel
