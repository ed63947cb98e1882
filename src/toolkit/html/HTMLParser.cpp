/*
 * Splits a byte stream into tokens with one byte of lookahead. GetNextToken() lets NextElement()
 * take an element's opening and tell its kind, then Parse() passes the rest to the method for that
 * kind, so each of these begins just past the opening. White space in front of an element shrinks
 * to one space or to nothing; `whiteSpaceSeen` carries over from call to call whether some was
 * just reported. A start tag that lacks its closing bracket gives an error token.
 */
#include "toolkit/html/HTMLParser.h"

#include "toolkit/analysis/Ascii.h"
#include "toolkit/core/QXException.h"

#include <algorithm>
#include <utility>

namespace vandrel {
namespace {

using Kind = HTMLToken::Kind;
constexpr int kEnd = ByteStream::kEnd;

// A slash is not among these, so a bare value such as a/b stops after "a" and the tag then counts
// as not closed.
bool IsNameByte(int byte) {
    return IsAsciiLetterOrDigit(byte) || byte == '.' || byte == '-';
}

/// Takes a name or a bare value, and one byte of white space behind it.
QXString TakeWord(ByteStream& stream, std::size_t limit) {
    // Past `limit`, the rest of a long word stays in the stream for whatever reads next.
    QXString word = stream.TakeWhile(IsNameByte, limit);
    if (IsAsciiSpace(stream.Peek()))
        stream.Get();
    return word;
}

std::unique_ptr<HTMLToken> NamedToken(Kind kind, std::string_view name,
                                      QXVector<HTMLAttribute> attributes = {}) {
    return std::make_unique<HTMLToken>(kind, name, std::move(attributes));
}

std::unique_ptr<HTMLToken> NotClosed(QXString element, int byte) {
    element += " was not closed before encountering ";
    element += byte == kEnd ? QXString("EOF") : QXString{'\'', static_cast<char>(byte), '\''};
    return std::make_unique<HTMLToken>(Kind::Error, element + '.');
}

} // namespace

void HTMLParser::SetBufferSize(std::uint32_t size) {
    QXRequire(size > 0, "Somebody asked HTMLParser::SetBufferSize() to set a zero length buffer!",
              0);
    bufferSize = std::min(size, kMaxTextLength);
}

void HTMLParser::Downcase(std::span<char> text) {
    std::transform(text.begin(), text.end(), text.begin(), ToAsciiLower);
}

std::unique_ptr<HTMLToken> HTMLParser::GetNextToken() {
    // A malformed comment is reported only when no other token follows it directly.
    std::unique_ptr<HTMLToken> commentError;
    while (true) {
        const Element element = NextElement();
        std::unique_ptr<HTMLToken> token = Parse(element);
        if (element != Element::Comment)
            return token ? std::move(token) : std::move(commentError);
        // A second comment has already been taken here; its own result is dropped and the first
        // one's error returned.
        if (commentError)
            return commentError;
        commentError = std::move(token);
    }
}

HTMLParser::Element HTMLParser::NextElement() {
    // The exchange runs only when white space is next, so the flag is left alone otherwise. After
    // the text "a " and a tag, the input " c" gives just "c", since the flag was already set.
    const bool spaced = IsAsciiSpace(stream.Peek()) && !std::exchange(whiteSpaceSeen, true);
    SkipWhiteSpace();
    if (stream.Peek() == kEnd)
        return Element::None;
    if (stream.Peek() != '<')
        return spaced ? Element::SpacedText : Element::Text;
    // In the white space case the "<" stays in the stream, and the next call, finding no white
    // space before it, takes the markup.
    return spaced ? Element::WhiteSpace : NextMarkupElement();
}

HTMLParser::Element HTMLParser::NextMarkupElement() {
    stream.Get();
    if (stream.Accept('/'))
        return Element::EndTag;
    if (!stream.Accept('!'))
        return IsAsciiLetter(stream.Peek()) ? Element::StartTag : Element::None;
    if (IsAsciiLetter(stream.Peek()))
        return ParseName() == "doctype" ? Element::Doctype : Element::None;
    const bool firstDash = stream.Accept('-');
    return firstDash && stream.Accept('-') ? Element::Comment : Element::None;
}

std::unique_ptr<HTMLToken> HTMLParser::Parse(Element element) {
    switch (element) {
    case Element::Text:
        return ParseText("");
    case Element::SpacedText:
        return ParseText(" ");
    case Element::WhiteSpace:
        return std::make_unique<HTMLToken>(Kind::WhiteSpace, "");
    case Element::StartTag:
        return ParseStartTag();
    case Element::EndTag:
        return ParseEndTag();
    case Element::Doctype:
        return ParseDoctype();
    case Element::Comment:
        return ParseComment();
    case Element::None:
        break;
    }
    return nullptr;
}

std::unique_ptr<HTMLToken> HTMLParser::ParseText(QXString text) {
    // NextElement() saw a byte other than "<" and bufferSize is at least 1, so the text is never
    // empty and back() is valid. With the default size, a run of 1500 letters gives tokens of 1024
    // and 476.
    text += stream.TakeWhile([](int byte) { return byte != '<'; }, bufferSize - text.size());
    whiteSpaceSeen = IsAsciiSpace(text.back());
    return std::make_unique<HTMLToken>(Kind::Text, text);
}

std::unique_ptr<HTMLToken> HTMLParser::ParseStartTag() {
    const QXString name = ParseName();
    QXVector<HTMLAttribute> attributes;
    while (std::optional<HTMLAttribute> attribute = ParseAttribute())
        attributes.push_back(std::move(*attribute));
    // Peek() leaves the offending byte to begin the next element, while ParseEndTag() takes it.
    if (!stream.Accept('>'))
        return NotClosed("Start tag \"" + name + '"', stream.Peek());
    std::reverse(attributes.begin(), attributes.end());
    return NamedToken(Kind::StartTag, name, std::move(attributes));
}

std::unique_ptr<HTMLToken> HTMLParser::ParseEndTag() {
    const QXString name = ParseName();
    SkipWhiteSpace();
    // A nameless or cut-off end tag gives null rather than an error token.
    if (name.empty() || stream.Peek() == kEnd)
        return nullptr;
    if (!stream.Accept('>'))
        return NotClosed("End tag \"/" + name + '"', stream.Get());
    return NamedToken(Kind::EndTag, name);
}

std::unique_ptr<HTMLToken> HTMLParser::ParseDoctype() {
    const QXString root = ParseName();
    if (root.empty())
        return std::make_unique<HTMLToken>(Kind::Error, "Error reading the Doctype name.");
    if (!stream.SkipThrough('>'))
        return NotClosed("Doctype declaration element", kEnd);
    return NamedToken(Kind::Doctype, root);
}

std::unique_ptr<HTMLToken> HTMLParser::ParseComment() {
    constexpr const char* kCloser = "Comment close char \">\"";
    // A comment is one or more parts, each between two pairs of dashes.
    while (true) {
        // Stops behind the next pair of dashes, passing over single ones, or at the end of the
        // input, which Get() below then reports as kEnd.
        while (stream.SkipThrough('-') && !stream.Accept('-')) {
        }
        SkipWhiteSpace();
        const int byte = stream.Get();
        if (byte == '>')
            return nullptr;
        if (byte != '-' || !stream.Accept('-'))
            return NotClosed(kCloser, byte);
    }
}

QXString HTMLParser::ParseName() {
    SkipWhiteSpace();
    if (!IsAsciiLetter(stream.Peek()))
        return {};
    QXString name = TakeWord(stream, kMaxNameLength);
    Downcase(name);
    return name;
}

std::optional<HTMLAttribute> HTMLParser::ParseAttribute() {
    const QXString name = ParseName();
    SkipWhiteSpace();
    if (name.empty() || stream.Peek() == kEnd)
        return std::nullopt;
    return stream.Accept('=') ? ParseAttributeValue(name) : HTMLAttribute(name);
}

HTMLAttribute HTMLParser::ParseAttributeValue(std::string_view name) {
    SkipWhiteSpace();
    const int first = stream.Peek();
    if (IsNameByte(first)) {
        const std::uint32_t offset = stream.Position();
        return {name, TakeWord(stream, kMaxValueLength), offset};
    }
    if (first != '"' && first != '\'')
        return HTMLAttribute(name);

    // The offset is taken behind the opening quote: with the quote at position 8, the value begins
    // at 9.
    stream.Get();
    const std::uint32_t offset = stream.Position();
    const QXString value =
        stream.TakeWhile([&](int byte) { return byte != first; }, kMaxValueLength);
    // The value may have stopped at its length limit or at the end of the input, so the closing
    // quote is taken only if it is there.
    stream.Accept(static_cast<char>(first));
    return {name, value, offset};
}

void HTMLParser::SkipWhiteSpace() {
    while (IsAsciiSpace(stream.Peek()))
        stream.Get();
}

} // namespace vandrel
