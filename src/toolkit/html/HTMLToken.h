#pragma once

#include "toolkit/core/QXObject.h"

#include <optional>
#include <string_view>

namespace vandrel {

/// One attribute of a start tag.
class HTMLAttribute {
public:
    explicit HTMLAttribute(std::string_view name) : mAttributeName(name) {}
    HTMLAttribute(std::string_view name, std::string_view value, std::uint32_t offset)
        : mAttributeName(name), mAttributeValue(value), mAttributeValueOffset(offset) {}

    std::string_view GetName() const { return mAttributeName; }
    std::optional<std::string_view> GetValue() const { return mAttributeValue; }
    /// Where in the input the value begins; 0 without a value.
    std::uint32_t GetValueOffset() const { return mAttributeValueOffset; }

private:
    QXString mAttributeName;
    std::optional<QXString> mAttributeValue;
    std::uint32_t mAttributeValueOffset = 0;
};

/// One piece of a page, as an HTMLParser cuts it.
class HTMLToken : public QXObject {
public:
    enum class Kind { Text, WhiteSpace, StartTag, EndTag, Doctype, Error };

    /// A tag or a doctype.
    HTMLToken(Kind kind, std::string_view name, QXVector<HTMLAttribute> attributes)
        : kind(kind), name(name), attributes(std::move(attributes)) {}
    /// Text, white space or an error.
    HTMLToken(Kind kind, std::string_view data) : kind(kind), data(data) {}

    Kind GetType() const { return kind; }
    /// The tag's name or the doctype's root element, in lower case; else empty.
    std::string_view GetName() const { return name; }
    /// The text or the error's message; else empty.
    std::string_view GetData() const { return data; }

    // A tag's attributes come last one first.
    std::size_t GetAttributeCount() const { return attributes.size(); }
    const HTMLAttribute& GetAttribute(std::size_t index) const { return attributes.at(index); }
    void AddAttribute(HTMLAttribute attribute) {
        attributes.insert(attributes.begin(), std::move(attribute));
    }

private:
    Kind kind;
    QXString name;
    QXString data;
    QXVector<HTMLAttribute> attributes;
};

} // namespace vandrel
