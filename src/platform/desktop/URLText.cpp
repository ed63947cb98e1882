/*
 * Converts between plain text and percent-escaped URL text, and parses or classifies URLs. Both
 * conversions work on bytes, not characters, and share one test for what counts as an escape.
 * Failure is reported as an empty optional.
 */
#include "platform/desktop/URLText.h"

#include <string_view>

namespace vandrel {
namespace {

bool isHexDigit(char byte) {
    return std::string_view("0123456789abcdefABCDEF").find(byte) != std::string_view::npos;
}

bool beginsWithEscape(QByteArrayView bytes) {
    return bytes.size() >= 3 && bytes[0] == '%' && isHexDigit(bytes[1]) && isHexDigit(bytes[2]);
}

bool mayStandInURL(char byte) {
    // "%" is missing here because it may stay only when two hex digits follow, which
    // beginsWithEscape() decides.
    constexpr std::string_view kPunctuation = "-._~!$&'()*+,;=:/?#@";
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || kPunctuation.find(byte) != std::string_view::npos;
}

} // namespace

QString percentEscaped(const QString& text, QLatin1StringView also) {
    const QByteArray bytes = text.toUtf8();
    QByteArray escaped;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool legal =
            mayStandInURL(bytes[i]) || beginsWithEscape(QByteArrayView(bytes).sliced(i));
        // "é %20%" becomes "%C3%A9%20%20%25": the finished escape stays, the lone "%" does not.
        // With "%" in `also`, "%20" becomes "%2520".
        if (legal && !also.contains(QLatin1Char(bytes[i])))
            escaped += bytes[i];
        else
            escaped += '%' + bytes.sliced(i, 1).toHex().toUpper();
    }
    return QString::fromLatin1(escaped);
}

std::optional<QString> percentUnescaped(const QString& text, TextEncoding encoding) {
    // The whole text goes through bytes, because the second byte of a character may be written
    // without an escape. That needs an encoding in which "%" and the digits are one byte each.
    const auto bytes = encoding == TextEncoding::UTF16 ? std::nullopt : encodeText(text, encoding);
    if (!bytes)
        return std::nullopt;
    QByteArray plain;
    for (qsizetype i = 0; i < bytes->size(); ++i) {
        // In ShiftJIS "%83A" gives the bytes 83 and 41, which only together are the character "ア".
        // So decoding waits until all bytes are collected.
        if (beginsWithEscape(QByteArrayView(*bytes).sliced(i))) {
            plain += QByteArray::fromHex(bytes->sliced(i + 1, 2));
            i += 2;
        } else {
            plain += bytes->at(i);
        }
    }
    return decodeText(plain, encoding);
}

std::optional<QUrl> parseURL(const QString& text) {
    // The default tolerant mode would repair a space to "%20" and accept the text.
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

bool isWebURL(const QUrl& url) {
    // QUrl lower-cases the scheme, so "HTTP" matches too. "http:page" is valid but has no host.
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
           !url.host().isEmpty();
}

} // namespace vandrel
