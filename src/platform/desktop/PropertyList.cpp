#include "platform/desktop/PropertyList.h"

#include "platform/desktop/Files.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vandrel {
namespace {

constexpr int kMaxDepth = 64;

/// Each step leaves its failure in the XML reader, which ends the loops above it.
class Reader {
public:
    explicit Reader(const QByteArray& xml) : _xml(xml) {}

    ParsedPropertyList readDocument() {
        QVariant value;
        if (enterRoot() && _xml.readNextStartElement())
            value = readValue(0);
        while (!_xml.atEnd()) {
            if (_xml.readNext() == QXmlStreamReader::StartElement)
                fail("A property list holds one value.");
        }
        if (!value.isValid())
            fail("The property list is empty.");
        if (_xml.hasError())
            return {{}, QString("Line %1: %2").arg(_xml.lineNumber()).arg(_xml.errorString())};
        return {value, {}};
    }

private:
    QVariant fail(const QString& reason) {
        if (!_xml.hasError())
            _xml.raiseError(reason);
        return {};
    }

    bool enterRoot() {
        while (!_xml.atEnd() && _xml.readNext() != QXmlStreamReader::StartElement) {
            if (_xml.isDTD() && !_xml.entityDeclarations().isEmpty())
                fail("A property list declares no entities.");
        }
        if (_xml.name() != u"plist")
            fail("This is not a property list.");
        return !_xml.hasError();
    }

    QVariant readValue(int depth) {
        if (depth > kMaxDepth)
            return fail("The values are nested too deeply.");
        const QString type = _xml.name().toString();
        if (type == u"dict")
            return readDictionary(depth);
        if (type == u"array")
            return readList(depth);
        const QVariant value = scalar(type, _xml.readElementText());
        return value.isValid() ? value : fail(QString("\"%1\" is not a valid value.").arg(type));
    }

    QVariant readDictionary(int depth) {
        QVariantMap dictionary;
        while (_xml.readNextStartElement()) {
            if (_xml.name() != u"key")
                return fail("A value has no key.");
            const QString key = _xml.readElementText();
            if (!_xml.readNextStartElement())
                return fail("A key has no value.");
            dictionary.insert(key, readValue(depth + 1));
        }
        return dictionary;
    }

    QVariant readList(int depth) {
        QVariantList list;
        while (_xml.readNextStartElement())
            list.append(readValue(depth + 1));
        return list;
    }

    static QVariant scalar(const QString& type, const QString& text) {
        bool valid = true;
        QVariant value;
        if (type == u"string") {
            value = text;
        } else if (type == u"true" || type == u"false") {
            value = type == u"true";
        } else if (type == u"integer") {
            value = text.toLongLong(&valid);
        } else if (type == u"real") {
            value = text.toDouble(&valid);
        } else if (type == u"data") {
            value = QByteArray::fromBase64(text.toLatin1());
        } else if (type == u"date") {
            value = QDateTime::fromString(text.trimmed(), Qt::ISODate);
            valid = value.toDateTime().isValid();
        }
        return valid ? value : QVariant();
    }

    QXmlStreamReader _xml;
};

/// The name of the element for a value; null when there is none.
const char* elementName(const QVariant& value) {
    if (asInteger(value))
        return "integer";
    switch (value.typeId()) {
    case QMetaType::QString:
        return "string";
    case QMetaType::Bool:
        return value.toBool() ? "true" : "false";
    case QMetaType::Float:
    case QMetaType::Double:
        return "real";
    case QMetaType::QByteArray:
        return "data";
    case QMetaType::QDateTime:
        return "date";
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        return "array";
    case QMetaType::QVariantMap:
        return "dict";
    default:
        return nullptr;
    }
}

void writeValue(QXmlStreamWriter& xml, const QVariant& value) {
    const char* const name = elementName(value);
    if (!name)
        return;
    xml.writeStartElement(name);
    if (const auto dictionary = asDictionary(value)) {
        for (const auto [key, element] : dictionary->asKeyValueRange()) {
            if (elementName(element)) {
                xml.writeTextElement("key", key);
                writeValue(xml, element);
            }
        }
    } else if (const auto list = asList(value)) {
        for (const QVariant& element : *list)
            writeValue(xml, element);
    } else if (const auto data = asData(value)) {
        xml.writeCharacters(QString::fromLatin1(data->toBase64()));
    } else if (value.typeId() == QMetaType::QDateTime) {
        xml.writeCharacters(value.toDateTime().toUTC().toString(Qt::ISODate));
    } else if (value.typeId() != QMetaType::Bool) {
        xml.writeCharacters(value.toString());
    }
    xml.writeEndElement();
}

template <typename T>
std::optional<T> ifOfType(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return value.value<T>();
}

} // namespace

ParsedPropertyList parsePropertyList(const QByteArray& xml) {
    return Reader(xml).readDocument();
}

QByteArray serializePropertyList(const QVariant& value) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("plist");
    xml.writeAttribute("version", "1.0");
    writeValue(xml, value);
    xml.writeEndDocument();
    return bytes;
}

std::optional<QVariantMap> readPropertyListDictionary(const QString& path) {
    const auto bytes = readRegularFile(path);
    return bytes ? asDictionary(parsePropertyList(*bytes).value) : std::nullopt;
}

std::optional<QString> asString(const QVariant& value) {
    return ifOfType<QString>(value);
}

std::optional<std::int64_t> asInteger(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return value.toLongLong();
    default:
        return std::nullopt;
    }
}

std::optional<bool> asBool(const QVariant& value) {
    if (const auto number = asInteger(value))
        return *number != 0;
    return ifOfType<bool>(value);
}

std::optional<QByteArray> asData(const QVariant& value) {
    return ifOfType<QByteArray>(value);
}

std::optional<QVariantList> asList(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toList();
    return ifOfType<QVariantList>(value);
}

std::optional<QStringList> asStringList(const QVariant& value) {
    const auto list = asList(value);
    if (!list)
        return std::nullopt;
    QStringList strings;
    for (const QVariant& element : *list) {
        if (const auto string = asString(element))
            strings.append(*string);
    }
    return strings;
}

std::optional<QVariantMap> asDictionary(const QVariant& value) {
    return ifOfType<QVariantMap>(value);
}

} // namespace vandrel
