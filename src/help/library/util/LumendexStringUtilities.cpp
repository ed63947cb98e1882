/*
 * Edits and compares text and moves it between QString and 8-bit C strings. Encoding tries one
 * text encoding after another until one holds the text. Decoding goes the other way and lets a
 * hint at the end of the C string, or a font list, choose the encoding through its script.
 */
#include "help/library/util/LumendexStringUtilities.h"

#include "platform/desktop/Fonts.h"
#include "platform/desktop/Normalization.h"

#include <QStringList>

#include <string_view>
#include <utility>

namespace vandrel {
namespace {

bool isLineBreak(QChar character) {
    return QStringView(u"\n\v\f\r\x85\u2028\u2029").contains(character);
}

struct HintedText {
    std::string_view text;
    ScriptEncoding encoding;
};

// Both parts come from one search, so the text is always cut where the hint was found. An unknown
// keyword is still cut off: "Cats encoding=foo" gives "Cats" and Western, while plain "Cats" keeps
// the application's script. The view points into the caller's string.
HintedText splitAtHint(std::string_view text) {
    constexpr std::string_view kHint = " encoding=";
    constexpr std::pair<std::string_view, ScriptEncoding> kKeywords[] = {
        {"kQBStringEncodingTelluraJapanese", ScriptEncoding::Japanese},
        {"kQBStringEncodingTelluraChineseTrad", ScriptEncoding::TraditionalChinese},
        {"kQBStringEncodingTelluraKorean", ScriptEncoding::Korean},
        {"kQBStringEncodingTelluraChineseSimp", ScriptEncoding::SimplifiedChinese},
        {"applicationEncoding", kApplicationScript},
    };
    const std::size_t hint = text.find(kHint);
    if (hint == std::string_view::npos)
        return {text, kApplicationScript};
    for (const auto& [keyword, encoding] : kKeywords) {
        if (text.substr(hint + kHint.size()) == keyword)
            return {text.substr(0, hint), encoding};
    }
    return {text.substr(0, hint), ScriptEncoding::Western};
}

} // namespace

QString stringReplacingAllInstancesOfStringWithString(const QString& text, const QString& target,
                                                      const QString& replacement) {
    // An empty target would match between all characters.
    if (target.isEmpty())
        return text;
    return QString(text).replace(target, replacement, Qt::CaseInsensitive);
}

QString stringByRemovingWhitespace(const QString& text) {
    QString kept;
    bool inRun = false;
    for (const QChar character : text) {
        // A line break leaves the state as it was and so shares the fate of the character before
        // it: "a\nb" stays whole, while "a \nb" becomes "ab".
        if (!isLineBreak(character))
            inRun = !character.isSpace();
        if (inRun)
            kept += character;
    }
    return kept;
}

QString composed(const QString& text) {
    return normalizedText(text, QString::NormalizationForm_C);
}

QString decomposed(const QString& text) {
    return normalizedText(text, QString::NormalizationForm_D);
}

bool canonicallyEqual(const QString& a, const QString& b, Qt::CaseSensitivity sensitivity) {
    // Decomposing both sides makes an accented letter equal to its base letter followed by a
    // combining accent.
    return decomposed(a).compare(decomposed(b), sensitivity) == 0;
}

EncodedCString createCStringWithMostPlausibleEncoding(const QString& text,
                                                      const QList<TextEncoding>& encodings) {
    // An 8-bit set may hold an accented letter but not a separate combining accent, so composing
    // first lets more encodings succeed.
    const QString whole = composed(text);
    EncodedCString result{encodeText(whole, kApplicationEncoding), kApplicationEncoding};
    if (result.bytes)
        return result;
    for (const TextEncoding encoding : encodings) {
        // The zero bytes of UTF-16 would end a C string at its first letter.
        if (encoding == TextEncoding::UTF16)
            continue;
        result = {encodeText(whole, encoding), encoding};
        if (result.bytes)
            break;
    }
    return result;
}

std::optional<QByteArray> createMacRomanCString(const QString& text) {
    return encodeText(text, TextEncoding::Western);
}

std::optional<QByteArray> createISOLatin1CString(const QString& text) {
    return encodeText(text, TextEncoding::Latin1);
}

ScriptEncoding stringEncodingFromEncodingHint(const char* text) {
    // Null counts as Western, unlike a string without a hint, which gets the application's script.
    return text ? splitAtHint(text).encoding : ScriptEncoding::Western;
}

std::optional<QString> stringUsingAppendedEncodingHint(const char* text) {
    if (!text)
        return std::nullopt;
    const HintedText hinted = splitAtHint(text);
    return decodeText(hinted.text, encodingOfScript(hinted.encoding));
}

TextEncoding nsEncodingForHTMLFontList(const QString& fontList) {
    for (const QString& family : fontList.split(',')) {
        if (const auto script = scriptOfFontFamily(family))
            return encodingOfScript(*script);
    }
    return TextEncoding::Invalid;
}

} // namespace vandrel
