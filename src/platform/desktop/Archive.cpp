#include "platform/desktop/Archive.h"

#include "platform/desktop/Files.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

namespace vandrel {
namespace {

constexpr int kMaxDepth = 64;

QVariant plainValue(const QCborValue& value, int depth);

QVariantMap plainDictionary(const QCborMap& map, int depth) {
    QVariantMap dictionary;
    for (const auto entry : map) {
        const QVariant element = plainValue(entry.second, depth + 1);
        if (entry.first.isString() && element.isValid())
            dictionary.insert(entry.first.toString(), element);
    }
    return dictionary;
}

QVariantList plainList(const QCborArray& array, int depth) {
    QVariantList list;
    for (const auto entry : array) {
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
    const bool plain = value.isString() || value.isByteArray() || value.isInteger() ||
                       value.isDouble() || value.isBool();
    return plain ? value.toVariant() : QVariant();
}

} // namespace

QByteArray archiveDictionary(const QVariantMap& dictionary) {
    return QCborMap::fromVariantMap(dictionary).toCborValue().toCbor();
}

std::optional<QVariantMap> unarchiveDictionary(const QByteArray& bytes) {
    QCborParserError outcome;
    const QCborValue root = QCborValue::fromCbor(bytes, &outcome);
    if (outcome.error != QCborError::NoError || outcome.offset != bytes.size() || !root.isMap())
        return std::nullopt;
    return plainDictionary(root.toMap(), 0);
}

std::optional<QVariantMap> unarchiveDictionaryFromFile(const QString& path) {
    const auto bytes = readRegularFile(path);
    return bytes ? unarchiveDictionary(*bytes) : std::nullopt;
}

} // namespace vandrel
