#pragma once

#include "toolkit/html/ByteStream.h"
#include "toolkit/html/HTMLToken.h"

#include <span>

namespace vandrel {

/// Cuts a page into tokens. It is a small scanner for plain markup: what it does not understand
/// (even "<br/>") becomes an error token or ends the tokens, and never raises.
class HTMLParser : public QXObject {
public:
    static constexpr std::uint32_t kMaxNameLength = 72;
    static constexpr std::uint32_t kMaxValueLength = 51200;
    static constexpr std::uint32_t kMaxTextLength = 1024;

    /// `stream` must outlive the parser.
    explicit HTMLParser(ByteStream& stream) : stream(stream) {}

    /// Null at the end of the input, and at a "<" that begins nothing known. Comments give no
    /// token, and white space none when the last text or white space ended with some.
    std::unique_ptr<HTMLToken> GetNextToken();

    /// Sets the longest text token, up to kMaxTextLength. Raises for 0.
    void SetBufferSize(std::uint32_t size);

    static void Downcase(std::span<char> text);
    static void DeleteAttributeArray(QXVector<HTMLAttribute>& attributes) { attributes = {}; }

private:
    enum class Element { None, Text, SpacedText, WhiteSpace, StartTag, EndTag, Doctype, Comment };

    /// Takes the opening of the next element.
    Element NextElement();
    Element NextMarkupElement();

    // Each takes the rest of an element.
    std::unique_ptr<HTMLToken> Parse(Element element);
    std::unique_ptr<HTMLToken> ParseText(QXString text);
    std::unique_ptr<HTMLToken> ParseStartTag();
    std::unique_ptr<HTMLToken> ParseEndTag();
    std::unique_ptr<HTMLToken> ParseDoctype();
    /// Null unless the comment is malformed.
    std::unique_ptr<HTMLToken> ParseComment();

    QXString ParseName();
    std::optional<HTMLAttribute> ParseAttribute();
    HTMLAttribute ParseAttributeValue(std::string_view name);
    void SkipWhiteSpace();

    ByteStream& stream;
    bool whiteSpaceSeen = false;
    std::uint32_t bufferSize = kMaxTextLength;
};

} // namespace vandrel
