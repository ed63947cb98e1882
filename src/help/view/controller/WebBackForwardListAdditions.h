#pragma once

#include "platform/web/BackForwardList.h"

#include <QUrl>

namespace vandrel {

/// The first entry with exactly that URL, or null. The back list is looked through first, then the
/// forward list, then the current entry.
BackForwardList::Item findEntryForURL(const BackForwardList& list, const QUrl& url);

/// Does nothing: a list never gives up an entry on request.
inline void removeEntry(BackForwardList&, const BackForwardList::Item&) {}

} // namespace vandrel
