#pragma once

#include <QString>
#include <QUrl>

namespace vandrel {

/// `url` with "#" and `fragment` appended as they stand; `url` itself for an empty fragment. Empty
/// when that is no URL, as with a fragment that holds a space.
QUrl URLWithURLAndFragment(const QUrl& url, const QString& fragment);

/// `url` without its fragment.
QUrl URLRemovingFragmentFromURL(const QUrl& url);

} // namespace vandrel
