/*
 * Finds the charset that a page declares and converts the page between bytes and text by it. The
 * search runs on raw bytes, because the encoding is not known until the declaration has been read.
 * For writing, the text is turned into UTF-8 and searched in the same way, so the bytes agree with
 * the declaration inside the page.
 */
#include "help/library/util/HTMLMIMETagMethods.h"

#include "help/library/util/LumendexStringUtilities.h"

#include <QHash>

#include <algorithm>
#include <string_view>

namespace vandrel {
namespace {

constexpr std::string_view kKeyword = "charset";
constexpr std::string_view kWhiteSpace = " \t\r\n\v";
constexpr std::string_view kNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";

std::string_view afterWhiteSpace(std::string_view text) {
    // For a text of nothing but white space the search gives npos, which substr() would answer
    // with an exception; the minimum makes the result empty instead.
    return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

/// The name in a text that begins with "charset=name".
std::optional<QString> declarationAt(std::string_view text) {
    if (text.size() < kKeyword.size() ||
        qstrnicmp(text.data(), kKeyword.data(), kKeyword.size()) != 0)
        return std::nullopt;
    text = afterWhiteSpace(text.substr(kKeyword.size()));
    if (!text.starts_with('='))
        return std::nullopt;
    text = afterWhiteSpace(text.substr(1));
    if (text.empty())
        return std::nullopt;
    // The name ends at the first character that cannot belong to one: "= utf-8; x" gives "utf-8".
    return QString::fromLatin1(text.substr(0, text.find_first_not_of(kNameCharacters)));
}

TextEncoding encodingDeclaredBy(const QString& page) {
    return findEncodingFromCharsetTag(page.toUtf8()).value_or(TextEncoding::UTF8);
}

} // namespace

std::optional<QString> findCharsetTag(const QByteArray& page) {
    if (page.size() <= 9)
        return std::nullopt;
    if (page.startsWith("\xFF\xFE") || page.startsWith("\xFE\xFF"))
        return "UTF-16";

    // A double quote opens a value only inside a tag, and a ">" inside a value does not end the
    // tag. In the value "text/html; charset=utf-8" each position is tried until the keyword
    // matches.
    enum class Place { Text, Tag, Value } place = Place::Text;
    for (std::string_view rest(page.begin(), page.end()); !rest.empty(); rest.remove_prefix(1)) {
        const char byte = rest.front();
        if (place == Place::Text) {
            if (byte == '<')
                place = Place::Tag;
        } else if (byte == '"') {
            place = place == Place::Tag ? Place::Value : Place::Tag;
        } else if (place == Place::Tag) {
            if (byte == '>')
                place = Place::Text;
        } else if (auto name = declarationAt(rest)) {
            return name;
        }
    }
    return std::nullopt;
}

std::optional<TextEncoding> findEncodingFromCharsetTag(const QByteArray& page) {
    const auto charset = findCharsetTag(page);
    return charset ? stringEncodingFromMimeCharsetTag(*charset) : std::nullopt;
}

std::optional<TextEncoding> stringEncodingFromMimeCharsetTag(const QString& charset) {
    return encodingForCharset(charset);
}

std::optional<QString> mimeCharsetTagFromStringEncoding(TextEncoding encoding) {
    return charsetOfEncoding(encoding);
}

std::optional<TextEncoding> pageEncoding(const QByteArray& page) {
    // The default goes in before the lookup, so a page without a charset is UTF-8 while an unknown
    // name still gives nothing.
    return stringEncodingFromMimeCharsetTag(findCharsetTag(page).value_or("UTF-8"));
}

std::optional<QString> htmlStringFromData(const QByteArray& page) {
    return decodeText(page, pageEncoding(page).value_or(TextEncoding::UTF8));
}

std::optional<QByteArray> dataFromHTMLString(const QString& page) {
    return encodeText(page, encodingDeclaredBy(page));
}

QByteArray dataFromHTMLStringUsingReferences(const QString& page) {
    const TextEncoding encoding = encodingDeclaredBy(page);
    // Usually sufficient: the page is rewritten below only when some character does not fit.
    if (auto bytes = encodeText(page, encoding))
        return *bytes;

    QString writable;
    QHash<char32_t, QString> spellings;
    // Composing first helps charsets that have an accented letter but not its separate accent.
    // UCS-4 keeps a character beyond U+FFFF whole, so that it becomes one reference and not two.
    for (const char32_t character : composed(page).toUcs4()) {
        QString& spelling = spellings[character];
        // An empty entry is a character not met before, so each distinct one is tried against the
        // charset once. A euro sign that does not fit becomes a reference with the number 8364.
        if (spelling.isEmpty()) {
            spelling = QString::fromUcs4(&character, 1);
            if (!encodeText(spelling, encoding))
                spelling = QString("&#%1;").arg(static_cast<std::uint32_t>(character));
        }
        writable += spelling;
    }
    return encodeText(writable, encoding).value_or(QByteArray());
}

} // namespace vandrel
