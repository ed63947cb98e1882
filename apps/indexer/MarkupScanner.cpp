#include "indexer/MarkupScanner.h"

#include "platform/os/Mutex.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vandrel::indexer {

namespace {

/// libxml2 cuts longer names short.
constexpr std::size_t kLongestName = 99;
/// Far less deep than libxml2 lets elements nest.
constexpr std::size_t kDeepestNesting = 200;
constexpr std::size_t kLongestEntityName = 31;

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

/// What a byte may be, as a set of these.
enum ByteClass : std::uint8_t {
    kNameByte = 1,
    kUpperCaseByte = 2,
    kBlankByte = 4,
    /// Ends a run of text.
    kTextEnd = 8,
    /// End runs of a value in double quotes, in single quotes or in none.
    kDoubleQuotedEnd = 16,
    kSingleQuotedEnd = 32,
    kUnquotedEnd = 64,
    /// A control character or the first byte of a character that libxml2 may drop.
    kSuspectByte = 128,
};

constexpr std::array<std::uint8_t, 256> kByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool isName =
            isLetter || (c >= '0' && c <= '9') || c == ':' || c == '-' || c == '_' || c == '.';
        const bool isBlank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        const bool endsValue = c == '&' || c == '\r';
        classes[c] = static_cast<std::uint8_t>(
            (isName ? kNameByte : 0) | (c >= 'A' && c <= 'Z' ? kUpperCaseByte : 0) |
            (isBlank ? kBlankByte : 0) | (c == '<' || c == '&' ? kTextEnd : 0) |
            (endsValue || c == '"' ? kDoubleQuotedEnd : 0) |
            (endsValue || c == '\'' ? kSingleQuotedEnd : 0) |
            (endsValue || isBlank || c == '>' ? kUnquotedEnd : 0) |
            ((c < 0x20 && !isBlank) || c == 0xEF ? kSuspectByte : 0));
    }
    return classes;
}();

bool is(char c, ByteClass kind) {
    return (kByteClasses[static_cast<unsigned char>(c)] & kind) != 0;
}

bool isBlank(char c) {
    return is(c, kBlankByte);
}

/// Its content runs to its end tag, whatever comes between.
bool isRawText(std::string_view element) {
    return element == "script" || element == "style";
}

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (lowerCase(text[i]) != lowerCase(prefix[i]))
            return false;
    }
    return true;
}

/// A character that XML, and so libxml2, allows in a document.
bool isDocumentCharacter(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

/// libxml2 drops control characters and the two noncharacters at the end of the first plane.
bool isDocumentByteAt(std::string_view utf8, std::size_t at) {
    if (!is(utf8[at], kSuspectByte))
        return true;
    const std::string_view bytes = utf8.substr(at, 3);
    return utf8[at] == '\xEF' && bytes != "\xEF\xBF\xBE" && bytes != "\xEF\xBF\xBF";
}

bool hasOnlyDocumentCharacters(std::string_view utf8) {
    // Eight bytes at a time: few hold a suspect byte.
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= utf8.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, utf8.data() + at, sizeof bytes);
        const std::uint64_t notEF = bytes ^ (kOnes * 0xEF);
        const std::uint64_t hasControl = (bytes - kOnes * 0x20) & ~bytes & kHighBits;
        const std::uint64_t hasEF = (notEF - kOnes) & ~notEF & kHighBits;
        if ((hasControl | hasEF) == 0)
            continue;
        for (std::size_t i = at; i < at + sizeof(std::uint64_t); ++i) {
            if (!isDocumentByteAt(utf8, i))
                return false;
        }
    }
    for (; at < utf8.size(); ++at) {
        if (!isDocumentByteAt(utf8, at))
            return false;
    }
    return true;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    std::array<char, 4> bytes{};
    std::size_t count = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    for (std::size_t i = count - 1; i > 0; --i, c >>= 6)
        bytes[i] = static_cast<char>(0x80 | (c & 0x3F));
    constexpr std::array<unsigned char, 5> lead{0, 0, 0xC0, 0xE0, 0xF0};
    bytes[0] = static_cast<char>(lead[count] | c);
    out.append(bytes.data(), count);
}

int digitValue(char c, int base) {
    if (isAsciiDigit(c))
        return c - '0';
    const char lower = lowerCase(c);
    if (base == 16 && lower >= 'a' && lower <= 'f')
        return lower - 'a' + 10;
    return -1;
}

/// Appends what the reference that `text` begins with stands for and returns its length; 0
/// where libxml2 might read it otherwise.
std::size_t appendReference(std::string_view text, std::string& out) {
    if (text.starts_with("&#")) {
        const bool isHex = text.size() > 2 && lowerCase(text[2]) == 'x';
        const int base = isHex ? 16 : 10;
        std::size_t end = isHex ? 3 : 2;
        const std::size_t firstDigit = end;
        char32_t value = 0;
        for (; end < text.size() && end - firstDigit < 8 && digitValue(text[end], base) >= 0; ++end)
            value = value * base + static_cast<char32_t>(digitValue(text[end], base));
        if (end == firstDigit || text.substr(end, 1) != ";" || !isDocumentCharacter(value))
            return 0;
        appendUtf8(out, value);
        return end + 1;
    }
    std::size_t end = 1;
    while (end < text.size() && end <= kLongestEntityName &&
           (isAsciiLetter(text[end]) || isAsciiDigit(text[end])))
        ++end;
    if (end == 1) {
        // An ampersand that begins no name stands for itself.
        const char next = text.substr(1, 1).empty() ? '_' : text[1];
        const bool mayBeginName = isAsciiLetter(next) || next == '_' || next == ':' ||
                                  static_cast<unsigned char>(next) >= 0x80;
        if (mayBeginName)
            return 0;
        out += '&';
        return 1;
    }
    const htmlEntityDesc* entity = nullptr;
    if (isAsciiLetter(text[1]) && text.substr(end, 1) == ";") {
        const std::string name(text.substr(1, end - 1));
        entity = htmlEntityLookup(reinterpret_cast<const xmlChar*>(name.c_str()));
    }
    if (!entity) {
        // libxml2 keeps a name that ends without a semicolon, or that it does not know, as it is
        // written, and reads on after it.
        out += '&';
        return 1;
    }
    if (entity->value == 0)
        return 0;
    appendUtf8(out, entity->value);
    return end + 1;
}

/// What libxml2 does with an element that starts inside another.
struct Placing {
    /// It opens there, and neither closes the other nor adds an element that it takes for
    /// granted.
    bool isInPlace = false;
    /// It has no content, and so ends where it starts.
    bool isEmpty = false;
    /// It ends the other first, before it is placed where the other stood.
    bool closesOuter = false;
    /// Where it is in place and open, the end of the page ends it, then the other and all around.
    bool isEndedByPageEnd = false;
};

/// What libxml2 tells of a page, an event to a string.
std::vector<std::string> eventsOf(const std::string& page) {
    struct Events {
        std::vector<std::string> heard;
    } events;
    htmlSAXHandler handler{};
    handler.startElement = [](void* parser, const xmlChar* name, const xmlChar**) {
        static_cast<Events*>(static_cast<htmlParserCtxt*>(parser)->_private)
            ->heard.push_back("+" + std::string(reinterpret_cast<const char*>(name)));
    };
    handler.endElement = [](void* parser, const xmlChar* name) {
        static_cast<Events*>(static_cast<htmlParserCtxt*>(parser)->_private)
            ->heard.push_back("-" + std::string(reinterpret_cast<const char*>(name)));
    };
    handler.comment = [](void* parser, const xmlChar*) {
        static_cast<Events*>(static_cast<htmlParserCtxt*>(parser)->_private)->heard.push_back("!");
    };
    const std::unique_ptr<htmlParserCtxt, decltype(&htmlFreeParserCtxt)> parser(htmlNewParserCtxt(),
                                                                                htmlFreeParserCtxt);
    if (!parser)
        throw std::bad_alloc();
    *parser->sax = handler;
    parser->_private = &events;
    htmlCtxtReadMemory(parser.get(), page.data(), static_cast<int>(page.size()), nullptr, "UTF-8",
                       HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                           HTML_PARSE_NONET | HTML_PARSE_IGNORE_ENC);
    return std::move(events.heard);
}

/// A page that opens `outer` as the tidy pages around it do, and what libxml2 tells of it.
struct Context {
    explicit Context(std::string_view outer) {
        std::vector<std::string> names{"html"};
        if (outer != "html")
            names.emplace_back(outer == "head" ? "head" : "body");
        if (outer != names.back())
            names.emplace_back(outer);
        for (const std::string& name : names) {
            page.append("<").append(name).append(">");
            heard.push_back("+" + name);
            ends.insert(ends.begin(), "-" + name);
        }
    }

    /// Whether libxml2 tells of `more` after the page just what is `expected` after the
    /// context, and then maybe more.
    bool tells(const std::string& more, const std::vector<std::string>& expected) const {
        const std::vector<std::string> told = eventsOf(page + more);
        return told.size() >= heard.size() + expected.size() &&
               std::equal(heard.begin(), heard.end(), told.begin()) &&
               std::equal(expected.begin(), expected.end(), told.begin() + std::ssize(heard));
    }

    std::string page;
    std::vector<std::string> heard;
    /// The context's ends, the innermost first.
    std::vector<std::string> ends;
};

/// Asks libxml2 itself, with a page of the two elements and a comment.
Placing probePlacing(std::string_view outer, std::string_view element) {
    const Context context(outer);
    const std::string start = "<" + std::string(element) + ">";
    const std::string end = "-" + std::string(element);
    const std::vector<std::string> heard = eventsOf(context.page + start + "<!---->");
    const auto expected = context.heard.size();
    const bool isAfterContext =
        heard.size() > expected &&
        std::equal(context.heard.begin(), context.heard.end(), heard.begin());
    if (isAfterContext && heard[expected] == context.ends.front())
        return {.closesOuter = true};
    const auto comment = std::find(heard.begin(), heard.end(), "!");
    const bool isRaw = isRawText(element);
    if (!isAfterContext || heard.size() <= expected + 1 ||
        heard[expected] != "+" + std::string(element) || (comment == heard.end()) != isRaw)
        return {};
    const bool isEmpty =
        heard[expected + 1] == end && comment == heard.begin() + std::ssize(context.heard) + 2;
    if (isEmpty || isRaw)
        return {.isInPlace = true, .isEmpty = isEmpty};
    // What the rest of the page ends: this element, then the context.
    std::vector<std::string> endings{"!", end};
    endings.insert(endings.end(), context.ends.begin(), context.ends.end());
    return {.isInPlace = true,
            .isEndedByPageEnd = comment == heard.begin() + std::ssize(context.heard) + 1 &&
                                std::equal(endings.begin(), endings.end(), comment, heard.end())};
}

/// Whether the end tag of `outer`, where `element` is open inside it, ends `element` and then it.
bool probeEndWithOuter(std::string_view outer, std::string_view element) {
    const Context context(outer);
    return context.tells(
        "<" + std::string(element) + "></" + std::string(outer) + "><!---->",
        {"+" + std::string(element), "-" + std::string(element), context.ends.front(), "!"});
}

/// Whether an end tag of `element`, which is not open, tells nothing where `outer` is open.
bool probeStrayEnd(std::string_view outer, std::string_view element) {
    const Context context(outer);
    return context.tells("</" + std::string(element) + "><!---->", {"!"});
}

/// libxml2's answer to a question on a pair of elements, asked once for all threads.
template <auto probe>
auto sharedAnswer(std::string_view outer, std::string_view element) {
    static os::Mutex lock;
    static std::unordered_map<std::string, decltype(probe(outer, element))> known GUARDED_BY(lock);
    std::string key = std::string(outer) + ' ' + std::string(element);
    const os::MutexLock held(lock);
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    return known.emplace(std::move(key), probe(outer, element)).first->second;
}

/// libxml2's answer for each pair of elements met so far on this thread, which asks no lock. Most
/// names are short, and a pair of them is found by two numbers.
template <auto probe>
const auto& answer(std::string_view outer, std::string_view element) {
    struct Hash {
        std::size_t operator()(std::pair<std::uint64_t, std::uint64_t> names) const {
            return static_cast<std::size_t>((names.first * 0x9E3779B97F4A7C15) ^ names.second);
        }
    };
    using Answer = decltype(probe(outer, element));
    thread_local std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, Answer, Hash> known;
    thread_local std::unordered_map<std::string, Answer> knownLong;
    const std::pair names{shortNameKey(outer), shortNameKey(element)};
    if (names.first != 0 && names.second != 0) {
        const auto found = known.find(names);
        if (found != known.end())
            return found->second;
        return known.emplace(names, sharedAnswer<probe>(outer, element)).first->second;
    }
    std::string key = std::string(outer) + ' ' + std::string(element);
    const auto found = knownLong.find(key);
    if (found != knownLong.end())
        return found->second;
    return knownLong.emplace(std::move(key), sharedAnswer<probe>(outer, element)).first->second;
}

const Placing& placingOf(std::string_view outer, std::string_view element) {
    return answer<probePlacing>(outer, element);
}

class Scanner {
public:
    Scanner(std::string_view page, MarkupSink& sink) : _rest(page), _sink(sink) {}

    bool scan() {
        if (!scanProlog())
            return false;
        while (!_rest.empty()) {
            const bool isRead = _rest.front() == '<'   ? scanMarkup()
                                : _rest.front() == '&' ? scanReference()
                                                       : scanText();
            if (!isRead)
                return false;
        }
        return _hasMetRoot && (_open.empty() || endAtPageEnd());
    }

private:
    /// Blanks are skipped there, as are comments and instructions, and one document type.
    bool scanProlog() {
        bool hasMetDocumentType = false;
        for (;;) {
            skipBlanks();
            if (_rest.starts_with("<!--")) {
                if (!skipComment())
                    return false;
            } else if (_rest.starts_with("<?")) {
                if (_rest.size() < 3 || !isAsciiLetter(_rest[2]) || !skipPast(">"))
                    return false;
            } else if (startsWithIgnoringCase(_rest, "<!DOCTYPE") && !hasMetDocumentType) {
                if (!skipDocumentType())
                    return false;
                hasMetDocumentType = true;
            } else {
                return true;
            }
        }
    }

    bool skipDocumentType() {
        _rest.remove_prefix(9);
        if (!skipBlanks() || nameLength() == 0)
            return false;
        _rest.remove_prefix(nameLength());
        const bool hadBlank = skipBlanks();
        if (hadBlank && startsWithIgnoringCase(_rest, "PUBLIC")) {
            _rest.remove_prefix(6);
            if (!skipBlanks() || !skipLiteral(true))
                return false;
            if (skipBlanks() && (_rest.starts_with('"') || _rest.starts_with('\'')) &&
                !skipLiteral(false))
                return false;
        } else if (hadBlank && startsWithIgnoringCase(_rest, "SYSTEM")) {
            _rest.remove_prefix(6);
            if (!skipBlanks() || !skipLiteral(false))
                return false;
        }
        skipBlanks();
        if (!_rest.starts_with('>'))
            return false;
        _rest.remove_prefix(1);
        return true;
    }

    bool skipLiteral(bool isPublicIdentifier) {
        if (_rest.empty() || (_rest[0] != '"' && _rest[0] != '\''))
            return false;
        const std::size_t end = _rest.find(_rest[0], 1);
        if (end == _rest.npos)
            return false;
        constexpr std::string_view punctuation = " \n-'()+,./:=?;!*#@$_%";
        for (const char c : _rest.substr(1, end - 1)) {
            const bool isPublicCharacter =
                isAsciiLetter(c) || isAsciiDigit(c) ||
                (punctuation.find(c) != punctuation.npos && c != _rest[0]);
            if (c == '>' || (isPublicIdentifier && !isPublicCharacter))
                return false;
        }
        _rest.remove_prefix(end + 1);
        return true;
    }

    bool scanMarkup() {
        const char next = _rest.size() > 1 ? _rest[1] : '\0';
        if (next == '/')
            return scanEndTag();
        if (isAsciiLetter(next))
            return scanStartTag();
        if (_rest.starts_with("<!--"))
            return skipComment();
        // libxml2 takes any other "<" for text, unless it might begin something that it reads.
        if (next == '\0' || next == '!' || next == '?' || next == '_' || next == ':' ||
            !isInContent())
            return false;
        _sink.characters("<");
        _rest.remove_prefix(1);
        return true;
    }

    /// libxml2 ends what is still open, the innermost first.
    [[gnu::cold]] bool endAtPageEnd() {
        for (std::size_t i = 1; i < _open.size(); ++i) {
            if (!placingOf(_open[i - 1], _open[i]).isEndedByPageEnd)
                return false;
        }
        if (_open.size() == 1 && !placingOf(_open.front(), "body").isEndedByPageEnd)
            return false;
        while (!_open.empty()) {
            _sink.endElement(_open.back());
            _open.pop_back();
        }
        return true;
    }

    bool skipComment() {
        // libxml2's versions differ on comments that end early or oddly.
        if (_rest.starts_with("<!-->") || _rest.starts_with("<!--->"))
            return false;
        const std::size_t end = _rest.find("-->", 4);
        if (end == _rest.npos || _rest.substr(0, end).find("--!>") != _rest.npos)
            return false;
        _rest.remove_prefix(end + 3);
        return true;
    }

    bool scanText() {
        std::size_t end = 0;
        while (end < _rest.size() && !is(_rest[end], kTextEnd))
            ++end;
        const std::string_view text = _rest.substr(0, end);
        // Where no text belongs, libxml2 keeps blanks and begins a paragraph for anything else.
        if (!isInContent() && (text.find_first_not_of(" \t\n\r") != text.npos ||
                               _rest.substr(text.size()).starts_with('&')))
            return false;
        _sink.characters(text);
        _rest.remove_prefix(text.size());
        return true;
    }

    bool scanReference() {
        _decoded.clear();
        const std::size_t length = isInContent() ? appendReference(_rest, _decoded) : 0;
        if (length == 0)
            return false;
        _sink.characters(_decoded);
        _rest.remove_prefix(length);
        return true;
    }

    bool scanStartTag() {
        _rest.remove_prefix(1);
        const std::optional<std::string_view> element = takeName(_elementName);
        if (!element)
            return false;
        _decoded.clear();
        _spans.clear();
        bool isClosed = false;
        for (;;) {
            skipBlanks();
            if (_rest.starts_with('>')) {
                _rest.remove_prefix(1);
                break;
            }
            if (_rest.starts_with("/>")) {
                _rest.remove_prefix(2);
                isClosed = true;
                break;
            }
            if (!scanAttribute())
                return false;
        }

        const Placing* placing = nullptr;
        if (_open.empty()) {
            // libxml2 would take the root for granted, or leave out one more.
            if (*element != "html" || _hasMetRoot || isClosed)
                return false;
            _hasMetRoot = true;
        } else {
            placing = &placingOf(_open.back(), *element);
            if (placing->closesOuter)
                placing = closeWhatCannotHold(*element);
            if (!placing || !placing->isInPlace || _open.size() >= kDeepestNesting)
                return false;
        }
        _attributes.clear();
        for (const auto& [name, value] : _spans)
            _attributes.push_back({text(name), text(value)});
        _sink.startElement(*element, _attributes);
        if (isClosed || (placing && placing->isEmpty)) {
            _sink.endElement(*element);
            return true;
        }
        _open.emplace_back(*element);
        return !isRawText(*element) || scanRawText();
    }

    /// libxml2 ends an element that may not hold this one, and tries the one around it. Returns
    /// where it places this one; nothing where it would end the body or the root. Seldom needed,
    /// and kept out of the way of the tags that need nothing.
    [[gnu::cold]] const Placing* closeWhatCannotHold(std::string_view element) {
        const Placing* placing = &placingOf(_open.back(), element);
        while (placing->closesOuter) {
            if (_open.size() <= 1 || _open.back() == "body")
                return nullptr;
            _sink.endElement(_open.back());
            _open.pop_back();
            placing = &placingOf(_open.back(), element);
        }
        return placing;
    }

    bool scanRawText() {
        const std::string& element = _open.back();
        for (std::size_t end = _rest.find("</"); end != _rest.npos;
             end = _rest.find("</", end + 1)) {
            // libxml2 reads an end tag at the very start as a tag, whichever it is.
            if (end == 0 && !startsWithIgnoringCase(_rest.substr(2), element))
                return false;
            if (startsWithIgnoringCase(_rest.substr(end + 2), element)) {
                if (end > 0)
                    _sink.characters(_rest.substr(0, end));
                _rest.remove_prefix(end);
                return true;
            }
        }
        return false;
    }

    bool scanAttribute() {
        const std::size_t nameAt = _decoded.size();
        if (_rest.empty() ||
            !(isAsciiLetter(_rest[0]) || _rest[0] == '_' || _rest[0] == ':' || _rest[0] == '.'))
            return false;
        const std::size_t length = nameLength();
        if (length > kLongestName)
            return false;
        _decoded.append(_rest.substr(0, length));
        std::transform(
            _decoded.begin() + std::ssize(_decoded) - std::ssize(_rest.substr(0, length)),
            _decoded.end(),
            _decoded.begin() + std::ssize(_decoded) - std::ssize(_rest.substr(0, length)),
            lowerCase);
        _rest.remove_prefix(length);
        const Span name{nameAt, length};

        skipBlanks();
        const std::size_t valueAt = _decoded.size();
        if (_rest.starts_with('=')) {
            _rest.remove_prefix(1);
            skipBlanks();
            if (!scanValue())
                return false;
        }
        _spans.push_back({name, {valueAt, _decoded.size() - valueAt}});
        return true;
    }

    bool scanValue() {
        const bool isQuoted = _rest.starts_with('"') || _rest.starts_with('\'');
        const char quote = isQuoted ? _rest[0] : '\0';
        if (isQuoted)
            _rest.remove_prefix(1);
        const std::size_t start = _decoded.size();
        for (;;) {
            if (_rest.empty() || _rest[0] == '\r')
                return false;
            const char c = _rest[0];
            if (isQuoted ? c == quote : isBlank(c) || c == '>')
                break;
            if (c == '&') {
                const std::size_t length = appendReference(_rest, _decoded);
                if (length == 0)
                    return false;
                _rest.remove_prefix(length);
            } else {
                const ByteClass end = quote == '"'    ? kDoubleQuotedEnd
                                      : quote == '\'' ? kSingleQuotedEnd
                                                      : kUnquotedEnd;
                std::size_t length = 1;
                while (length < _rest.size() && !is(_rest[length], end))
                    ++length;
                _decoded.append(_rest.substr(0, length));
                _rest.remove_prefix(length);
            }
        }
        if (isQuoted)
            _rest.remove_prefix(1);
        return isQuoted || _decoded.size() > start;
    }

    bool scanEndTag() {
        _rest.remove_prefix(2);
        const std::optional<std::string_view> element = takeName(_endName);
        if (!element)
            return false;
        skipBlanks();
        if (!_rest.starts_with('>') || _open.empty())
            return false;
        _rest.remove_prefix(1);
        if (_open.back() != *element)
            return endFromInside(*element);
        _sink.endElement(*element);
        _open.pop_back();
        return true;
    }

    /// Where the end tag of `element` comes inside others, ends them first, as libxml2 does, or
    /// where it is not open, tells nothing, wherever libxml2 does the same.
    [[gnu::cold]] bool endFromInside(std::string_view element) {
        const auto found = std::find(_open.rbegin(), _open.rend(), element);
        if (found == _open.rend())
            return answer<probeStrayEnd>(_open.back(), element);
        const auto inner = found.base();
        if (!std::all_of(inner, _open.end(), [&](const std::string& name) {
                return answer<probeEndWithOuter>(element, name);
            }))
            return false;
        while (_open.end() != inner) {
            _sink.endElement(_open.back());
            _open.pop_back();
        }
        _sink.endElement(element);
        _open.pop_back();
        return true;
    }

    /// The name of an element in lower case, in the page or else in `copy`.
    std::optional<std::string_view> takeName(std::string& copy) {
        if (_rest.empty() || !isAsciiLetter(_rest[0]))
            return std::nullopt;
        const std::size_t length = nameLength();
        const std::string_view name = _rest.substr(0, length);
        _rest.remove_prefix(length);
        const char next = _rest.empty() ? '\0' : _rest[0];
        if (length > kLongestName || !(isBlank(next) || next == '>' || next == '/'))
            return std::nullopt;
        if (std::none_of(name.begin(), name.end(), [](char c) { return is(c, kUpperCaseByte); }))
            return name;
        copy.clear();
        for (const char c : name)
            copy += lowerCase(c);
        return copy;
    }

    std::size_t nameLength() const {
        std::size_t length = 0;
        while (length < _rest.size() && is(_rest[length], kNameByte))
            ++length;
        return length;
    }

    /// Whether any were skipped.
    bool skipBlanks() {
        std::size_t count = 0;
        while (count < _rest.size() && isBlank(_rest[count]))
            ++count;
        _rest.remove_prefix(count);
        return count > 0;
    }

    bool skipPast(std::string_view mark) {
        const std::size_t at = _rest.find(mark);
        if (at == _rest.npos)
            return false;
        _rest.remove_prefix(at + mark.size());
        return true;
    }

    /// Whether text may come here without libxml2 taking a paragraph for granted.
    bool isInContent() const {
        return !_open.empty() && _open.back() != "html" && _open.back() != "head";
    }

    struct Span {
        std::size_t at;
        std::size_t length;
    };

    std::string_view text(Span span) const {
        return std::string_view(_decoded).substr(span.at, span.length);
    }

    std::string_view _rest;
    MarkupSink& _sink;
    std::vector<std::string> _open;
    bool _hasMetRoot = false;
    std::string _elementName;
    std::string _endName;
    /// The names and values of the attributes of one tag, or the text of one reference.
    std::string _decoded;
    std::vector<std::pair<Span, Span>> _spans;
    std::vector<MarkupAttribute> _attributes;
};

} // namespace

bool scanTidyPage(std::string_view utf8, MarkupSink& sink) {
    return hasOnlyDocumentCharacters(utf8) && Scanner(utf8, sink).scan();
}

} // namespace vandrel::indexer
