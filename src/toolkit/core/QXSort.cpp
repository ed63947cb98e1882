#include "toolkit/core/QXSort.h"

#include "toolkit/core/QXException.h"
#include "toolkit/core/QXScopeGuards.h"

#include <cstring>
#include <limits>

namespace vandrel::sort_detail {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

/// Node k of the tree stands for element k.
struct Node {
    std::uint32_t left = kNone;
    std::uint32_t right = kNone;
};

template <class T>
QXVector<T> NewArray(std::size_t count) {
    QXRequire(count < kNone, "failed to allocate a node!", QXAssertionFailure);
    try {
        return QXVector<T>(count);
    } catch (const QXException&) {
        QXRaise("failed to allocate a node!", QXAssertionFailure);
    }
}

class SplayTree {
public:
    SplayTree(std::size_t count, CompareAt compare, const void* context)
        : nodes(NewArray<Node>(count)), compare(compare), context(context) {}

    /// Makes x the root, above a left tree of the elements that go before it and a right tree of
    /// those that go after it. Of equal elements, the one inserted later goes after.
    void Insert(std::uint32_t x) {
        Node header;
        std::uint32_t* leftEnd = &header.right; // where the left tree's next node hangs
        std::uint32_t* rightEnd = &header.left; // where the right tree's next node hangs
        for (std::uint32_t t = root; t != kNone;) {
            if (Before(x, t)) {
                if (const std::uint32_t y = nodes[t].left; y != kNone && Before(x, y)) {
                    nodes[t].left = nodes[y].right;
                    nodes[y].right = t;
                    t = y;
                }
                *rightEnd = t;
                rightEnd = &nodes[t].left;
                t = nodes[t].left;
            } else {
                if (const std::uint32_t y = nodes[t].right; y != kNone && !Before(x, y)) {
                    nodes[t].right = nodes[y].left;
                    nodes[y].left = t;
                    t = y;
                }
                *leftEnd = t;
                leftEnd = &nodes[t].right;
                t = nodes[t].right;
            }
        }
        *leftEnd = *rightEnd = kNone;
        nodes[x] = {header.right, header.left};
        root = x;
    }

    /// Walks the tree in order, threading its way back up through right links that it restores,
    /// and gives each element's position. The links are spent afterwards.
    QXVector<std::uint32_t> Sources() {
        QXVector<std::uint32_t> source = NewArray<std::uint32_t>(nodes.size());
        std::uint32_t position = 0;
        for (std::uint32_t at = root; at != kNone;) {
            std::uint32_t before = nodes[at].left;
            if (before != kNone) {
                while (nodes[before].right != kNone && nodes[before].right != at)
                    before = nodes[before].right;
                if (nodes[before].right == kNone) {
                    nodes[before].right = at;
                    at = nodes[at].left;
                    continue;
                }
                nodes[before].right = kNone;
            }
            source[position++] = at;
            at = nodes[at].right;
        }
        return source;
    }

private:
    bool Before(std::uint32_t x, std::uint32_t node) const { return compare(context, x, node) < 0; }

    QXVector<Node> nodes;
    CompareAt compare;
    const void* context;
    std::uint32_t root = 0;
};

} // namespace

QXVector<std::uint32_t> SortedSources(std::size_t count, CompareAt compare, const void* context) {
    SplayTree tree(count, compare, context);
    for (std::uint32_t x = 1; x < count; ++x)
        tree.Insert(x);
    return tree.Sources();
}

} // namespace vandrel::sort_detail

namespace vandrel {

void QXSort(void* base, std::size_t count, std::size_t size,
            int (*compare)(const void*, const void*)) {
    if (count < 2)
        return;
    struct Context {
        unsigned char* bytes;
        std::size_t size;
        int (*compare)(const void*, const void*);

        unsigned char* At(std::uint32_t k) const { return bytes + k * size; }
    } const context{static_cast<unsigned char*>(base), size, compare};
    const auto compareAt = [](const void* at, std::uint32_t a, std::uint32_t b) {
        const Context& sorting = *static_cast<const Context*>(at);
        return sorting.compare(sorting.At(a), sorting.At(b));
    };
    QXVector<std::uint32_t> source = sort_detail::SortedSources(count, compareAt, &context);

    const QXDeleteArrayOnUnwind spare(QXMalloc(size));
    sort_detail::FollowCycles(
        source, [&](std::uint32_t p) { std::memcpy(spare.get(), context.At(p), size); },
        [&](std::uint32_t to, std::uint32_t from) {
            std::memcpy(context.At(to), context.At(from), size);
        },
        [&](std::uint32_t p) { std::memcpy(context.At(p), spare.get(), size); });
}

} // namespace vandrel
