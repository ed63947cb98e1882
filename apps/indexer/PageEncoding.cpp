#include "indexer/PageEncoding.h"

#include "platform/desktop/TextEncoding.h"

#include <string_view>

namespace vandrel::indexer {

namespace {

constexpr qsizetype kBytesSearchedForCharset = 4096;

// Only ASCII counts, as in a browser's own search for the declaration: a Latin-1 no-break space
// or letter is part of no declaration.

bool isSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isCharsetCharacter(unsigned char c) {
    return c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
           (c >= 'A' && c <= 'Z');
}

/// Whether `text` starts with `lowercase`, in either case.
bool startsWithWord(std::string_view text, std::string_view lowercase) {
    if (text.size() < lowercase.size())
        return false;
    for (std::size_t i = 0; i < lowercase.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) !=
            static_cast<unsigned char>(lowercase[i]))
            return false;
    }
    return true;
}

/// The name in `= "name"` at the start of `text`, with or without spaces and quotes.
std::string_view assignedName(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && isSpace(static_cast<unsigned char>(text[at])))
        ++at;
    if (at == text.size() || text[at] != '=')
        return {};
    ++at;
    while (at < text.size() && isSpace(static_cast<unsigned char>(text[at])))
        ++at;
    if (at < text.size() && (text[at] == '"' || text[at] == '\''))
        ++at;
    const std::size_t start = at;
    while (at < text.size() && isCharsetCharacter(static_cast<unsigned char>(text[at])))
        ++at;
    return text.substr(start, at - start);
}

/// The charset that the first `meta` element or XML declaration of `head` names, as the attribute
/// `charset` or `encoding` that comes last in it with a name after it. The text is read as Latin-1.
std::string_view declaredCharset(std::string_view head) {
    for (std::size_t open = head.find('<'); open != std::string_view::npos;
         open = head.find('<', open + 1)) {
        const std::string_view tag = head.substr(open + 1);
        std::string_view keyword;
        if (startsWithWord(tag, "meta"))
            keyword = "charset";
        else if (startsWithWord(tag, "?xml"))
            keyword = "encoding";
        else
            continue;
        // Both names have four characters, and a space must follow.
        constexpr std::size_t kNameLength = 4;
        if (tag.size() <= kNameLength || !isSpace(static_cast<unsigned char>(tag[kNameLength])))
            continue;
        // The attributes run to the next angle bracket; the keyword may not cross it.
        const std::string_view attributes = tag.substr(kNameLength + 1);
        const std::size_t end = std::min(attributes.find_first_of("<>"), attributes.size());
        for (std::size_t at = end; at-- > 0;) {
            if (at + keyword.size() > end || !startsWithWord(attributes.substr(at), keyword))
                continue;
            const std::string_view name = assignedName(attributes.substr(at + keyword.size()));
            if (!name.empty())
                return name;
        }
    }
    return {};
}

std::optional<TextEncoding> declaredEncoding(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return TextEncoding::UTF8;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return TextEncoding::UTF16;

    const std::string_view head(bytes.constData(), static_cast<std::size_t>(std::min(
                                                       bytes.size(), kBytesSearchedForCharset)));
    const std::string_view charset = declaredCharset(head);
    const auto encoding = encodingForCharset(
        QString::fromLatin1(charset.data(), static_cast<qsizetype>(charset.size())));
    // A declaration that could be read byte by byte is not in UTF-16, whatever it says.
    return encoding == TextEncoding::UTF16 ? std::nullopt : encoding;
}

QByteArray asWesternText(const QByteArray& bytes) {
    // Pages that claim Latin-1 are mostly written in this extension of it.
    static const TextEncoding extended =
        encodingForCharset("cp1252").value_or(TextEncoding::Latin1);
    return decodeTextAsUtf8(bytes, extended).value_or(QString::fromLatin1(bytes).toUtf8());
}

} // namespace

QByteArray pageAsUtf8(const QByteArray& bytes) {
    const std::optional<TextEncoding> declared = declaredEncoding(bytes);
    if (declared.value_or(TextEncoding::UTF8) == TextEncoding::UTF8) {
        if (bytes.isValidUtf8())
            return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
        if (declared)
            return QString::fromUtf8(bytes).toUtf8();
    } else if (declared != TextEncoding::Latin1) {
        if (std::optional<QByteArray> text = decodeTextAsUtf8(bytes, *declared))
            return *std::move(text);
    }
    return asWesternText(bytes);
}

} // namespace vandrel::indexer
