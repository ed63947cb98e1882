#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

namespace vandrel {

/// The numbers are stored in the registry's cache file and never change. There are more encodings
/// than names here: encodingForCharset() finds them, and a number that is none converts nothing.
enum class TextEncoding : std::uint32_t {
    ASCII = 1,
    UTF8 = 4,
    Latin1 = 5,
    UTF16 = 10,
    Western = 30,
    ShiftJIS = 100,
    Big5 = 101,
    EUCKR = 102,
    GB2312 = 103,
    Invalid = 0xFFFFFFFF,
};

/// The second numbering, by writing system, which encoding hints and fonts use.
enum class ScriptEncoding : std::uint32_t {
    Western = 0,
    Japanese = 1,
    TraditionalChinese = 2,
    Korean = 3,
    SimplifiedChinese = 25,
};

/// The application's 8-bit text is in the Western set, because idx files hold that.
inline constexpr TextEncoding kApplicationEncoding = TextEncoding::Western;
inline constexpr ScriptEncoding kApplicationScript = ScriptEncoding::Western;

TextEncoding encodingOfScript(ScriptEncoding script);

/// The encoding with that IANA name or alias, in any case.
std::optional<TextEncoding> encodingForCharset(const QString& name);
/// The preferred IANA name.
std::optional<QString> charsetOfEncoding(TextEncoding encoding);

/// Nothing when the bytes are not text in the encoding. A byte-order mark is dropped.
std::optional<QString> decodeText(QByteArrayView bytes, TextEncoding encoding);
/// As decodeText, in UTF-8.
std::optional<QByteArray> decodeTextAsUtf8(QByteArrayView bytes, TextEncoding encoding);

/// Nothing when the encoding lacks one of the characters. For any encoding but UTF-8 and UTF-16
/// the text is composed first, so that "e" and a combining accent become the one byte for "é".
std::optional<QByteArray> encodeText(const QString& text, TextEncoding encoding);

} // namespace vandrel
