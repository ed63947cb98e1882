/*
 * Converts between a QVariantMap and the bytes of one CBOR map. Writing takes a direct route for
 * dictionaries that hold only bytes, strings and booleans, and Qt's general conversion for the
 * rest. Reading parses the whole input first, then copies the plain values out recursively through
 * plainDictionary, plainList and plainValue, which pass the depth along.
 */
#include "platform/desktop/Archive.h"

#include "platform/desktop/Files.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamWriter>
#include <QCborValue>

namespace vandrel {
namespace {

// Bounds the recursion. The root map's values are at depth 1, and values at depth 65 are dropped
// while the container around them stays.
constexpr int kMaxDepth = 64;
/// For the keys and whatever is not bytes.
constexpr qsizetype kRoomForTheRest = 4096;

QVariant plainValue(const QCborValue& value, int depth);

QVariantMap plainDictionary(const QCborMap& map, int depth) {
    QVariantMap dictionary;
    for (const auto entry : map) {
        const QVariant element = plainValue(entry.second, depth + 1);
        // An invalid element marks something that was not plain or lay too deep; its key is left
        // out with it.
        if (entry.first.isString() && element.isValid())
            dictionary.insert(entry.first.toString(), element);
    }
    return dictionary;
}

QVariantList plainList(const QCborArray& array, int depth) {
    QVariantList list;
    for (const auto entry : array) {
        // A dropped element closes the gap, so positions may shift: [1, null, 3] becomes [1, 3].
        if (const QVariant element = plainValue(entry, depth + 1); element.isValid())
            list.append(element);
    }
    return list;
}

QVariant plainValue(const QCborValue& value, int depth) {
    if (depth > kMaxDepth)
        return {};
    if (value.isMap())
        return plainDictionary(value.toMap(), depth);
    if (value.isArray())
        return plainList(value.toArray(), depth);
    // Null, undefined, tagged values and dates are among those that fall through to an invalid
    // QVariant.
    const bool plain = value.isString() || value.isByteArray() || value.isInteger() ||
                       value.isDouble() || value.isBool();
    return plain ? value.toVariant() : QVariant();
}

} // namespace

QByteArray archiveDictionary(const QVariantMap& dictionary) {
    // An index's dictionary holds megabytes of bytes, strings and flags: written straight, as
    // QCborValue would write them, they are copied once and not three times.
    qsizetype size = 0;
    for (const QVariant& value : dictionary) {
        const int type = value.typeId();
        // A single value of another type, such as a number or a list, sends the whole dictionary
        // through the general conversion.
        if (type != QMetaType::QByteArray && type != QMetaType::QString && type != QMetaType::Bool)
            return QCborMap::fromVariantMap(dictionary).toCborValue().toCbor();
        size += type == QMetaType::QByteArray ? value.toByteArray().size() : 0;
    }
    QByteArray bytes;
    // Only byte arrays are counted. The reserve is no limit: with long strings the buffer simply
    // grows.
    bytes.reserve(size + kRoomForTheRest);
    QCborStreamWriter writer(&bytes);
    // The map's length is written up front, so exactly that many pairs of key and value must
    // follow.
    writer.startMap(dictionary.size());
    for (auto entry = dictionary.begin(); entry != dictionary.end(); ++entry) {
        writer.append(entry.key());
        if (entry->typeId() == QMetaType::QByteArray)
            writer.append(entry->toByteArray());
        else if (entry->typeId() == QMetaType::QString)
            writer.append(entry->toString());
        else
            writer.append(entry->toBool());
    }
    writer.endMap();
    return bytes;
}

std::optional<QVariantMap> unarchiveDictionary(const QByteArray& bytes) {
    QCborParserError outcome;
    const QCborValue root = QCborValue::fromCbor(bytes, &outcome);
    // The offset tells how much was consumed, so a valid map with further bytes after it is
    // refused.
    if (outcome.error != QCborError::NoError || outcome.offset != bytes.size() || !root.isMap())
        return std::nullopt;
    return plainDictionary(root.toMap(), 0);
}

std::optional<QVariantMap> unarchiveDictionaryFromFile(const QString& path) {
    const auto bytes = readRegularFile(path);
    return bytes ? unarchiveDictionary(*bytes) : std::nullopt;
}

} // namespace vandrel
