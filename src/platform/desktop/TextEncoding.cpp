#include "platform/desktop/TextEncoding.h"

#include "platform/desktop/Normalization.h"
#include "platform/os/WesternEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <iconv.h>

namespace vandrel {
namespace {

struct Charset {
    TextEncoding encoding;
    /// The converter's name for it, where the converter does the work.
    const char* converter;
    /// The preferred IANA name, then the aliases.
    const char* names;
};

// Pages that declare one of the East Asian sets mostly use its common superset.
constexpr Charset kCharsets[] = {
    {TextEncoding::ASCII, "ASCII", "US-ASCII ascii us ISO646-US csASCII"},
    {TextEncoding::UTF8, nullptr, "UTF-8 utf8 csUTF8"},
    {TextEncoding::Latin1, "ISO-8859-1", "ISO-8859-1 ISO_8859-1 latin1 l1 csISOLatin1"},
    {TextEncoding::UTF16, nullptr, "UTF-16 csUTF16"},
    {TextEncoding::Western, nullptr, "macintosh mac csMacintosh x-mac-roman"},
    {TextEncoding::ShiftJIS, "CP932", "Shift_JIS shift-jis sjis x-sjis MS_Kanji Windows-31J"},
    {TextEncoding::Big5, "BIG5", "Big5 csBig5"},
    {TextEncoding::EUCKR, "CP949", "EUC-KR csEUCKR KS_C_5601-1987 korean"},
    {TextEncoding::GB2312, "GBK", "GB2312 csGB2312 GBK chinese"},
    {TextEncoding{104}, "GB18030", "GB18030"},
    {TextEncoding{105}, "EUC-JP", "EUC-JP x-euc-jp"},
    {TextEncoding{106}, "ISO-2022-JP", "ISO-2022-JP csISO2022JP"},
    {TextEncoding{107}, "KOI8-R", "KOI8-R csKOI8R"},
    {TextEncoding{108}, "KOI8-U", "KOI8-U csKOI8U"},
    {TextEncoding{109}, "TIS-620", "TIS-620"},
    {TextEncoding{202}, "ISO-8859-2", "ISO-8859-2 ISO_8859-2 latin2"},
    {TextEncoding{203}, "ISO-8859-3", "ISO-8859-3 ISO_8859-3 latin3"},
    {TextEncoding{204}, "ISO-8859-4", "ISO-8859-4 ISO_8859-4 latin4"},
    {TextEncoding{205}, "ISO-8859-5", "ISO-8859-5 ISO_8859-5 cyrillic"},
    {TextEncoding{206}, "ISO-8859-6", "ISO-8859-6 ISO_8859-6 arabic"},
    {TextEncoding{207}, "ISO-8859-7", "ISO-8859-7 ISO_8859-7 greek"},
    {TextEncoding{208}, "ISO-8859-8", "ISO-8859-8 ISO_8859-8 ISO-8859-8-I hebrew"},
    {TextEncoding{209}, "ISO-8859-9", "ISO-8859-9 ISO_8859-9 latin5"},
    {TextEncoding{210}, "ISO-8859-10", "ISO-8859-10 latin6"},
    {TextEncoding{213}, "ISO-8859-13", "ISO-8859-13"},
    {TextEncoding{214}, "ISO-8859-14", "ISO-8859-14 latin8"},
    {TextEncoding{215}, "ISO-8859-15", "ISO-8859-15 ISO_8859-15 Latin-9"},
    {TextEncoding{216}, "ISO-8859-16", "ISO-8859-16 latin10"},
    {TextEncoding{1250}, "CP1250", "windows-1250 cp1250"},
    {TextEncoding{1251}, "CP1251", "windows-1251 cp1251"},
    {TextEncoding{1252}, "CP1252", "windows-1252 cp1252"},
    {TextEncoding{1253}, "CP1253", "windows-1253 cp1253"},
    {TextEncoding{1254}, "CP1254", "windows-1254 cp1254"},
    {TextEncoding{1255}, "CP1255", "windows-1255 cp1255"},
    {TextEncoding{1256}, "CP1256", "windows-1256 cp1256"},
    {TextEncoding{1257}, "CP1257", "windows-1257 cp1257"},
    {TextEncoding{1258}, "CP1258", "windows-1258 cp1258"},
};

const Charset* findCharset(TextEncoding encoding) {
    for (const Charset& charset : kCharsets) {
        if (charset.encoding == encoding)
            return &charset;
    }
    return nullptr;
}

/// Converts all of `input`, or nothing.
std::optional<QByteArray> convert(QByteArray input, const char* from, const char* to) {
    iconv_t converter = iconv_open(to, from);
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        return std::nullopt;

    // No character grows by more than this, even with a shift sequence before it.
    QByteArray output(input.size() * 4 + 8, Qt::Uninitialized);
    char* in = input.data();
    char* out = output.data();
    auto inLeft = static_cast<std::size_t>(input.size());
    auto outLeft = static_cast<std::size_t>(output.size());
    const bool lossless = iconv(converter, &in, &inLeft, &out, &outLeft) == 0 &&
                          iconv(converter, nullptr, nullptr, &out, &outLeft) == 0;
    iconv_close(converter);
    if (!lossless)
        return std::nullopt;
    output.truncate(out - output.constData());
    return output;
}

/// What the converter makes of each byte of a set that it reads one byte at a time, with no state
/// between them, so that a page in it is read a byte at a time through this table.
class ByteTable {
public:
    /// Nothing where the converter does not know the set, or where any byte reads otherwise than
    /// the table could tell.
    static std::optional<ByteTable> of(const char* converter) {
        iconv_t reader = iconv_open("UTF-8", converter);
        if (reinterpret_cast<std::intptr_t>(reader) == -1)
            return std::nullopt;
        ByteTable table;
        bool isWhole = true;
        for (std::size_t byte = 0; byte < table._entries.size() && isWhole; ++byte) {
            char in = static_cast<char>(byte);
            char* inAt = &in;
            std::size_t inLeft = 1;
            Entry& entry = table._entries[byte];
            char* out = entry.bytes.data();
            std::size_t outLeft = entry.bytes.size();
            iconv(reader, nullptr, nullptr, nullptr, nullptr);
            if (iconv(reader, &inAt, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
                entry.length = 0;
                continue;
            }
            entry.length = static_cast<std::uint8_t>(out - entry.bytes.data());
            // A character that a decoder might drop, or one held back to join the next byte.
            const std::string_view made(entry.bytes.data(), entry.length);
            isWhole = entry.length > 0 && made != "\xEF\xBB\xBF" &&
                      (byte >= 0x80 || made == std::string_view(&in, 1));
        }
        iconv_close(reader);
        return isWhole ? std::optional(table) : std::nullopt;
    }

    /// Nothing where a byte stands for no character.
    std::optional<QByteArray> utf8Of(QByteArrayView bytes) const {
        QByteArray utf8(bytes.size() * 3, Qt::Uninitialized);
        char* out = utf8.data();
        for (const char byte : bytes) {
            if (static_cast<unsigned char>(byte) < 0x80) {
                *out++ = byte;
                continue;
            }
            const Entry& entry = _entries[static_cast<unsigned char>(byte)];
            if (entry.length == 0)
                return std::nullopt;
            for (std::size_t i = 0; i < entry.length; ++i)
                *out++ = entry.bytes[i];
        }
        utf8.truncate(out - utf8.constData());
        return utf8;
    }

private:
    struct Entry {
        /// No character of a set of single bytes takes more in UTF-8.
        std::array<char, 3> bytes{};
        std::uint8_t length = 0;
    };
    std::array<Entry, 256> _entries;
};

/// The sets that the converter reads a byte at a time. Those of Hebrew and Vietnamese are not
/// among them: their converters join a letter to the accent after it.
bool isReadByteByByte(TextEncoding encoding) {
    const auto number = static_cast<std::uint32_t>(encoding);
    return (number >= 202 && number <= 216) ||
           (number >= 1250 && number <= 1257 && number != 1255) || number == 107 || number == 108;
}

/// The table of such a set, made once for all threads.
const ByteTable* byteTableOf(TextEncoding encoding, const char* converter) {
    static std::mutex lock;
    static std::vector<std::pair<TextEncoding, std::optional<ByteTable>>> made;
    const std::scoped_lock held(lock);
    for (const auto& [known, table] : made) {
        if (known == encoding)
            return table ? &*table : nullptr;
    }
    made.emplace_back(encoding, ByteTable::of(converter));
    return made.back().second ? &*made.back().second : nullptr;
}

std::optional<QString> decodeUnicode(QByteArrayView bytes, QStringConverter::Encoding form) {
    QStringDecoder decoder(form, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> decodeUTF16(QByteArrayView bytes) {
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    return decodeUnicode(bytes,
                         littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
}

QString decodeWestern(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += QChar(os::WesternToUnicode(static_cast<std::uint8_t>(byte)));
    return text;
}

std::optional<QByteArray> encodeWestern(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const auto byte = os::UnicodeToWestern(character.unicode());
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

} // namespace

TextEncoding encodingOfScript(ScriptEncoding script) {
    switch (script) {
    case ScriptEncoding::Western:
        return TextEncoding::Western;
    case ScriptEncoding::Japanese:
        return TextEncoding::ShiftJIS;
    case ScriptEncoding::TraditionalChinese:
        return TextEncoding::Big5;
    case ScriptEncoding::Korean:
        return TextEncoding::EUCKR;
    case ScriptEncoding::SimplifiedChinese:
        return TextEncoding::GB2312;
    }
    return TextEncoding::Invalid;
}

std::optional<TextEncoding> encodingForCharset(const QString& name) {
    // Every page names one, most of them in ASCII, whose case folds only within ASCII: those are
    // looked up in lower case. Any other name is held to the names as they stand.
    static const auto known = [] {
        std::vector<std::pair<std::string, TextEncoding>> names;
        for (const Charset& charset : kCharsets) {
            for (const QLatin1StringView alias : QLatin1StringView(charset.names).tokenize(u' '))
                names.emplace_back(alias.toString().toLower().toStdString(), charset.encoding);
        }
        // The first charset that has a name keeps it.
        std::stable_sort(names.begin(), names.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        return names;
    }();
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        const std::string lower = name.toLower().toStdString();
        const auto found = std::lower_bound(
            known.begin(), known.end(), lower,
            [](const auto& entry, const std::string& key) { return entry.first < key; });
        if (found != known.end() && found->first == lower)
            return found->second;
        return std::nullopt;
    }
    for (const Charset& charset : kCharsets) {
        for (const QLatin1StringView known : QLatin1StringView(charset.names).tokenize(u' ')) {
            if (known.compare(name, Qt::CaseInsensitive) == 0)
                return charset.encoding;
        }
    }
    return std::nullopt;
}

std::optional<QString> charsetOfEncoding(TextEncoding encoding) {
    if (const Charset* charset = findCharset(encoding))
        return QString(charset->names).section(' ', 0, 0);
    return std::nullopt;
}

std::optional<QByteArray> decodeTextAsUtf8(QByteArrayView bytes, TextEncoding encoding) {
    if (isReadByteByByte(encoding)) {
        const Charset* charset = findCharset(encoding);
        if (const ByteTable* table = charset ? byteTableOf(encoding, charset->converter) : nullptr)
            return table->utf8Of(bytes);
    }
    const std::optional<QString> text = decodeText(bytes, encoding);
    return text ? std::optional(text->toUtf8()) : std::nullopt;
}

std::optional<QString> decodeText(QByteArrayView bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::UTF8:
        return decodeUnicode(bytes, QStringConverter::Utf8);
    case TextEncoding::UTF16:
        return decodeUTF16(bytes);
    case TextEncoding::Latin1:
        return QString::fromLatin1(bytes);
    case TextEncoding::Western:
        return decodeWestern(bytes);
    default:
        const Charset* charset = findCharset(encoding);
        const auto utf8 =
            charset ? convert(bytes.toByteArray(), charset->converter, "UTF-8") : std::nullopt;
        return utf8 ? decodeUnicode(*utf8, QStringConverter::Utf8) : std::nullopt;
    }
}

std::optional<QByteArray> encodeText(const QString& text, TextEncoding encoding) {
    if (!text.isValidUtf16())
        return std::nullopt;
    if (encoding == TextEncoding::UTF8)
        return text.toUtf8();
    if (encoding == TextEncoding::UTF16) {
        QStringEncoder encoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder(text));
    }

    if (encoding == TextEncoding::Western) {
        // ASCII is composed already, and the same in the Western set.
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
            return text.toLatin1();
        return encodeWestern(normalizedText(text, QString::NormalizationForm_C));
    }
    const QString composed = normalizedText(text, QString::NormalizationForm_C);
    const Charset* charset = findCharset(encoding);
    return charset ? convert(composed.toUtf8(), "UTF-8", charset->converter) : std::nullopt;
}

} // namespace vandrel
