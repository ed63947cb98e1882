/*
 * Looks for a URL among the back, forward and current entries, gathered into one list in that
 * order.
 */
#include "help/view/controller/WebBackForwardListAdditions.h"

#include <vandrel/HistoryItem.h>

namespace vandrel {

BackForwardList::Item findEntryForURL(const BackForwardList& list, const QUrl& url) {
    QList<BackForwardList::Item> entries = list.backListWithLimit(list.backListCount());
    entries << list.forwardListWithLimit(list.forwardListCount()) << list.currentItem();
    for (const BackForwardList::Item& entry : entries) {
        // The current item can be null, so each entry is tested before its URL is read.
        if (entry && entry->url() == url)
            return entry;
    }
    return nullptr;
}

} // namespace vandrel
