#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

// An archive is one CBOR map of plain values: texts, bytes, numbers, booleans, lists and maps with
// text keys. Take values out of it with the typed accessors of PropertyList.h.

namespace vandrel {

QByteArray archiveDictionary(const QVariantMap& dictionary);

/// Nothing when the bytes are not one whole map. A value that is not plain is left out.
std::optional<QVariantMap> unarchiveDictionary(const QByteArray& bytes);

/// The same for the content of a regular file.
std::optional<QVariantMap> unarchiveDictionaryFromFile(const QString& path);

} // namespace vandrel
