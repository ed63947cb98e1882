/*
 * Keeps the items in one list with the index of the current one, -1 while the list is empty. The
 * counts and slices on either side are worked out from that index.
 */
#include "platform/web/BackForwardList.h"

#include <algorithm>

namespace vandrel {

void BackForwardList::addItem(Item item) {
    _items.resize(_current + 1);
    _items.append(std::move(item));
    // At 101 items the oldest goes, and the current index is then 99.
    if (_items.size() > Capacity)
        _items.removeFirst();
    _current = static_cast<int>(_items.size()) - 1;
}

BackForwardList::Item BackForwardList::itemAt(int offset) const {
    // The sum is made in qsizetype so that it cannot overflow an int; value() gives null for an
    // index outside the list.
    return _items.value(qsizetype{_current} + offset);
}

int BackForwardList::backListCount() const {
    return std::max(_current, 0);
}

int BackForwardList::forwardListCount() const {
    return static_cast<int>(_items.size()) - 1 - _current;
}

QList<BackForwardList::Item> BackForwardList::backListWithLimit(int limit) const {
    // With five items, the current one at index 3 and a limit of 2, first(3) leaves 0 to 2 and
    // last(2) gives 1 and 2.
    return _items.first(backListCount()).last(std::clamp(limit, 0, backListCount()));
}

QList<BackForwardList::Item> BackForwardList::forwardListWithLimit(int limit) const {
    return _items.last(forwardListCount()).first(std::clamp(limit, 0, forwardListCount()));
}

void BackForwardList::goToItem(const Item& item) {
    if (const qsizetype index = _items.indexOf(item); index >= 0)
        _current = static_cast<int>(index);
}

} // namespace vandrel
