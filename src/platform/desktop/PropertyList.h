#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <optional>

// A property-list value is a QVariant that holds a QString, a qlonglong, a double, a bool, a
// QByteArray, a QDateTime, a QVariantList or a QVariantMap. An invalid QVariant is "no value".

namespace vandrel {

struct ParsedPropertyList {
    QVariant value;
    /// Why the value is invalid.
    QString error;
};

/// Reads the XML form. Nesting is limited, and no entity of the document's own is expanded.
ParsedPropertyList parsePropertyList(const QByteArray& xml);

/// The XML form of `value`. Other kinds of number and list are converted; what has no form in a
/// property list is left out.
QByteArray serializePropertyList(const QVariant& value);

/// The dictionary in a file; nothing when it cannot be read or holds something else.
std::optional<QVariantMap> readPropertyListDictionary(const QString& path);

// Each of these answers nothing for a value of another type, which so counts as absent.

std::optional<QString> asString(const QVariant& value);
std::optional<std::int64_t> asInteger(const QVariant& value);
/// A boolean, or whether an integer is other than 0.
std::optional<bool> asBool(const QVariant& value);
std::optional<QByteArray> asData(const QVariant& value);
std::optional<QVariantList> asList(const QVariant& value);
/// The strings of a list, without its other elements.
std::optional<QStringList> asStringList(const QVariant& value);
std::optional<QVariantMap> asDictionary(const QVariant& value);

} // namespace vandrel
