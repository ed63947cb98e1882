#pragma once

#include <vandrel/HistoryItem.h>

#include <QList>

#include <memory>

namespace vandrel {

/// The pages that a web view has been to, oldest first. Nothing here loads anything.
class BackForwardList {
public:
    using Item = std::shared_ptr<HistoryItem>;

    static constexpr int Capacity = 100;

    /// Makes `item` current, in place of the whole forward list. A full list drops its oldest.
    void addItem(Item item);
    bool containsItem(const Item& item) const { return _items.contains(item); }

    /// The item `offset` steps forward of the current one (back, when negative), or null.
    Item itemAt(int offset) const;
    Item backItem() const { return itemAt(-1); }
    Item currentItem() const { return itemAt(0); }
    Item forwardItem() const { return itemAt(1); }

    int backListCount() const;
    int forwardListCount() const;
    /// At most the `limit` items nearest to the current one, oldest first.
    QList<Item> backListWithLimit(int limit) const;
    QList<Item> forwardListWithLimit(int limit) const;

    /// Makes `item` current, when the list holds it.
    void goToItem(const Item& item);
    void goForward() { goToItem(forwardItem()); }

private:
    QList<Item> _items;
    int _current = -1;
};

} // namespace vandrel
