#include "indexer/PageParser.h"

#include "help/library/util/LumendexStringUtilities.h"
#include "indexer/MarkupScanner.h"
#include "indexer/PageEncoding.h"

#include <libxml/HTMLparser.h>

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vandrel::indexer {

namespace {

constexpr qsizetype kAbstractLength = 200;
constexpr qsizetype kBytesSniffedForText = 8000;

std::string_view view(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

constexpr std::array<std::string_view, 32> kInlineElements{
    "a",    "abbr",   "acronym", "b",   "bdi", "bdo",  "big",  "cite", "code", "data", "del",
    "dfn",  "em",     "font",    "i",   "ins", "kbd",  "mark", "nobr", "s",    "samp", "small",
    "span", "strike", "strong",  "sub", "sup", "time", "tt",   "u",    "var",  "wbr"};

/// The slot of a name's key in a table of 256.
constexpr std::size_t inlineSlot(std::uint64_t key, std::uint64_t multiplier) {
    return static_cast<std::size_t>((key * multiplier) >> 56);
}

/// One that gives each inline element a slot of its own.
constexpr std::uint64_t kInlineMultiplier = 0x78E510617311D8A3;

constexpr auto kInlineSlots = [] {
    std::array<std::uint64_t, 256> slots{};
    for (const std::string_view name : kInlineElements)
        slots[inlineSlot(shortNameKey(name), kInlineMultiplier)] = shortNameKey(name);
    return slots;
}();
static_assert(std::count_if(kInlineSlots.begin(), kInlineSlots.end(), [](std::uint64_t key) {
                  return key != 0;
              }) == std::ssize(kInlineElements));

/// Whether the element can stand in the middle of a word. Every element asks, so each name is
/// looked up as a number, in a table where no two of them meet.
bool isInline(std::string_view element) {
    const std::uint64_t key = shortNameKey(element);
    return key != 0 && kInlineSlots[inlineSlot(key, kInlineMultiplier)] == key;
}

bool isNeverShown(std::string_view element) {
    return element == "script" || element == "style" || element == "template" ||
           element == "noscript" || element == "title";
}

/// The attributes of a start tag, the first of each name counting.
struct Attributes {
    std::span<const MarkupAttribute> list;

    std::optional<std::string_view> operator[](std::string_view name) const {
        for (const MarkupAttribute& attribute : list) {
            if (attribute.name == name)
                return attribute.value;
        }
        return std::nullopt;
    }
};

/// The character that a valid UTF-8 sequence of more than one byte begins `text` with, and the
/// length of the sequence; a length of 0 for any other bytes.
std::pair<char32_t, std::size_t> wideCharacterAt(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length)
        return {0, 0};
    char32_t character = lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        character = (character << 6) | (next & 0x3F);
    }
    const char32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
    if (character < least || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
        return {0, 0};
    return {character, length};
}

/// QString::fromUtf8(utf8).remove(QChar::SoftHyphen).simplified(), in one pass over the bytes;
/// nothing where they are not all valid UTF-8.
std::optional<std::string> simplifiedWithoutSoftHyphens(std::string_view utf8) {
    // It is never longer, so the bytes are written without a check of the room left.
    std::string plain(utf8.size(), '\0');
    char* const start = plain.data();
    char* end = start;
    bool isAfterSpace = false;
    const auto put = [&](std::string_view bytes) {
        if (std::exchange(isAfterSpace, false))
            *end++ = ' ';
        for (const char c : bytes)
            *end++ = c;
    };
    for (std::size_t at = 0; at < utf8.size();) {
        const char c = utf8[at];
        // Most of a text is ASCII letters, digits and marks.
        if (c > ' ' && c <= '~') {
            put(utf8.substr(at++, 1));
            continue;
        }
        auto [character, length] =
            std::pair<char32_t, std::size_t>{static_cast<unsigned char>(c), 1};
        if (character >= 0x80) {
            std::tie(character, length) = wideCharacterAt(utf8.substr(at));
            if (length == 0)
                return std::nullopt;
        }
        if (QChar::isSpace(character))
            isAfterSpace = end != start;
        else if (character != QChar::SoftHyphen)
            put(utf8.substr(at, length));
        at += length;
    }
    plain.resize(static_cast<std::size_t>(end - start));
    return plain;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The UTF-8 bytes as they are, where QString::fromUtf8() would drop a byte-order mark at the
/// start.
QString keepingByteOrderMark(std::string_view utf8) {
    if (!utf8.starts_with(kByteOrderMark))
        return QString::fromUtf8(utf8.data(), std::ssize(utf8));
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), std::ssize(utf8)));
}

QString tidied(std::string_view utf8) {
    // What QString::fromUtf8() reads: a mark that begins the bytes is dropped before white space
    // is trimmed, and one after white space stays.
    const std::string_view text =
        utf8.starts_with(kByteOrderMark) ? utf8.substr(kByteOrderMark.size()) : utf8;
    const std::optional<std::string> plain = simplifiedWithoutSoftHyphens(text);
    // Whether an empty text is null is Qt's to say, and an index keeps the difference.
    if (!plain || plain->empty()) {
        return composed(QString::fromUtf8(utf8.data(), std::ssize(utf8))
                            .remove(QChar::SoftHyphen)
                            .simplified());
    }
    return composed(keepingByteOrderMark(*plain));
}

/// The first words of a text, or its first characters where it has no spaces.
QString beginningOf(const QString& text) {
    if (text.size() <= kAbstractLength)
        return text;
    const qsizetype space = text.lastIndexOf(u' ', kAbstractLength);
    if (space > kAbstractLength / 2)
        return text.first(space);
    return text.first(kAbstractLength - (text[kAbstractLength].isLowSurrogate() ? 1 : 0));
}

/// Gathers a page's parts from the parser's events.
class PageCollector final : public MarkupSink {
public:
    void startElement(std::string_view element, std::span<const MarkupAttribute> list) override {
        const Attributes attributes{list};
        if (element == "a")
            noteAnchors(attributes);
        else if (element == "meta")
            noteMeta(attributes);
        else if (element == "svg")
            _hasMetDrawing = true;

        if (element == "title" && _title.empty() && !_hasMetDrawing)
            _isInTitle = true;
        if (_hiddenDepth > 0 || isNeverShown(element) || attributes["hidden"])
            ++_hiddenDepth;
        separateBlocks(element);
    }

    void endElement(std::string_view element) override {
        if (element == "title")
            _isInTitle = false;
        if (_hiddenDepth > 0)
            --_hiddenDepth;
        separateBlocks(element);
    }

    void characters(std::string_view text) override {
        if (_isInTitle)
            _title += text;
        else if (_hiddenDepth == 0)
            _body += text;
    }

    Page finish(std::string path) && {
        Page page;
        page.title = tidied(_title);
        page.hasTitle = !page.title.isEmpty();
        if (!page.hasTitle)
            page.title = QString::fromStdString(path).section(u'/', -1);
        page.text = tidied(_body);
        page.abstract = tidied(_description);
        if (page.abstract.isEmpty())
            page.abstract = beginningOf(page.text);
        if (!_keywords.empty())
            page.text.prepend(tidied(_keywords) + u' ');
        page.path = std::move(path);
        page.anchors = std::move(_anchors);
        page.anchors.removeDuplicates();
        return page;
    }

private:
    void separateBlocks(std::string_view element) {
        if (!isInline(element))
            _body += ' ';
    }

    void noteAnchors(Attributes attributes) {
        for (const std::string_view key : {"name", "id"}) {
            if (const std::string_view name = attributes[key].value_or(""); !name.empty())
                _anchors += composed(QString::fromUtf8(name.data(), std::ssize(name)));
        }
    }

    void noteMeta(Attributes attributes) {
        const QByteArray name = QByteArrayView(attributes["name"].value_or("")).toByteArray();
        const std::string_view content = attributes["content"].value_or("");
        if (name.toLower() == "keywords")
            _keywords.append(content).push_back(' ');
        else if (name.toLower() == "description" && _description.empty())
            _description = content;
    }

    std::string _title;
    std::string _description;
    std::string _keywords;
    std::string _body;
    QStringList _anchors;
    int _hiddenDepth = 0;
    bool _isInTitle = false;
    /// After that, a title is a drawing's.
    bool _hasMetDrawing = false;
};

/// Whether a tag, a comment, a declaration or a processing instruction begins anywhere: text
/// without any is no page, however it is named.
bool holdsMarkup(const QByteArray& text) {
    for (qsizetype at = text.indexOf('<'); at >= 0 && at + 1 < text.size();
         at = text.indexOf('<', at + 1)) {
        const char next = text[at + 1];
        const bool isLetter = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z');
        if (isLetter || next == '!' || next == '/' || next == '?')
            return true;
    }
    return false;
}

PageCollector& collectorOf(void* parser) {
    return *static_cast<PageCollector*>(static_cast<htmlParserCtxt*>(parser)->_private);
}

htmlSAXHandler collectingHandler() {
    htmlSAXHandler handler{};
    handler.startElement = [](void* parser, const xmlChar* name, const xmlChar** attributes) {
        // Names and values by turns.
        std::vector<MarkupAttribute> list;
        for (const xmlChar** entry = attributes; entry && *entry; entry += 2)
            list.push_back({view(entry[0]), view(entry[1])});
        collectorOf(parser).startElement(view(name), list);
    };
    handler.endElement = [](void* parser, const xmlChar* name) {
        collectorOf(parser).endElement(view(name));
    };
    handler.characters = [](void* parser, const xmlChar* text, int length) {
        collectorOf(parser).characters(
            {reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)});
    };
    handler.ignorableWhitespace = handler.characters;
    return handler;
}

/// The page's bytes as UTF-8, ready for a parser.
QByteArray pageText(const QByteArray& bytes) {
    static std::once_flag initialized;
    std::call_once(initialized, xmlInitParser);

    QByteArray utf8 = pageAsUtf8(bytes);
    // As other tools tell text from binary files.
    if (utf8.left(kBytesSniffedForText).contains('\0'))
        throw PageError("it is not text: it holds a zero byte");
    if (!holdsMarkup(utf8))
        throw PageError("it holds no markup");
    if (utf8.contains('\0'))
        utf8.replace('\0', ' ');
    if (utf8.size() > std::numeric_limits<int>::max())
        throw PageError("it is too large");
    return utf8;
}

void parseTolerantly(const QByteArray& utf8, PageCollector& collector) {
    if (utf8.isEmpty())
        return;
    const std::unique_ptr<htmlParserCtxt, decltype(&htmlFreeParserCtxt)> parser(htmlNewParserCtxt(),
                                                                                htmlFreeParserCtxt);
    if (!parser)
        throw std::bad_alloc();
    *parser->sax = collectingHandler();
    parser->_private = &collector;
    // The handler builds no tree, so there is no document to free.
    htmlCtxtReadMemory(parser.get(), utf8.constData(), static_cast<int>(utf8.size()), nullptr,
                       "UTF-8",
                       HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                           HTML_PARSE_NONET | HTML_PARSE_IGNORE_ENC | int{XML_PARSE_HUGE});
}

} // namespace

Page parsePage(std::string path, const QByteArray& bytes) {
    const QByteArray utf8 = pageText(bytes);
    PageCollector collector;
    if (!utf8.isEmpty() &&
        !scanTidyPage(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                      collector)) {
        collector = {};
        parseTolerantly(utf8, collector);
    }
    return std::move(collector).finish(std::move(path));
}

Page parsePageTolerantly(std::string path, const QByteArray& bytes) {
    PageCollector collector;
    parseTolerantly(pageText(bytes), collector);
    return std::move(collector).finish(std::move(path));
}

} // namespace vandrel::indexer
