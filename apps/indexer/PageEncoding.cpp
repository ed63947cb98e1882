#include "indexer/PageEncoding.h"

#include "platform/desktop/TextEncoding.h"

#include <QRegularExpression>

namespace vandrel::indexer {

namespace {

constexpr qsizetype kBytesSearchedForCharset = 4096;

std::optional<TextEncoding> declaredEncoding(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return TextEncoding::UTF8;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return TextEncoding::UTF16;

    static const QRegularExpression declaration(
        R"(<(?:meta\s[^<>]*charset|\?xml\s[^<>]*encoding)\s*=\s*["']?([\w-]+))",
        QRegularExpression::CaseInsensitiveOption);
    const QString head = QString::fromLatin1(bytes.left(kBytesSearchedForCharset));
    const auto encoding = encodingForCharset(declaration.match(head).captured(1));
    // A declaration that could be read byte by byte is not in UTF-16, whatever it says.
    return encoding == TextEncoding::UTF16 ? std::nullopt : encoding;
}

QString asWesternText(const QByteArray& bytes) {
    // Pages that claim Latin-1 are mostly written in this extension of it.
    const TextEncoding extended = encodingForCharset("cp1252").value_or(TextEncoding::Latin1);
    return decodeText(bytes, extended).value_or(QString::fromLatin1(bytes));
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
        if (const std::optional<QString> text = decodeText(bytes, *declared))
            return text->toUtf8();
    }
    return asWesternText(bytes).toUtf8();
}

} // namespace vandrel::indexer
