#pragma once

#include <QByteArray>

namespace vandrel::indexer {

/// A page's bytes as valid UTF-8. They are read in the charset that a byte-order mark, a `meta`
/// element or an XML declaration names; without one, as UTF-8 when they are that; and failing
/// these, as a browser reads Western text.
QByteArray pageAsUtf8(const QByteArray& bytes);

} // namespace vandrel::indexer
