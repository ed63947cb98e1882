/*
 * Cuts text into words folded to a plain form, so that spellings differing in case or accents give
 * the same word. forEachWord() handles pure ASCII runs itself through a lookup table. As soon as a
 * run goes on into other characters, wordLength() measures it whole and takeUnicodeWords() folds
 * it, then splits it again.
 */
#include "platform/desktop/fulltext/Words.h"

#include "platform/desktop/Normalization.h"

#include <QString>

#include <algorithm>
#include <array>

namespace vandrel::fulltext {

namespace {

constexpr char32_t kKanaLengthMark = 0x30FC;

bool isWordCharacter(char32_t character) {
    // No ASCII character is a mark, so the second lookup is spared for them.
    return QChar::isLetterOrNumber(character) || (character >= 0x80 && QChar::isMark(character));
}

bool standsAlone(char32_t character) {
    switch (QChar::script(character)) {
    case QChar::Script_Han:
    case QChar::Script_Hangul:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Khmer:
    case QChar::Script_Lao:
    case QChar::Script_Myanmar:
    case QChar::Script_Thai:
        return true;
    default:
        // Unicode counts this mark as common to several scripts, so none of the cases above
        // catches it.
        return character == kKanaLengthMark;
    }
}

// Only this block is dropped. Marks elsewhere, such as the voicing mark U+3099, tell letters apart
// and must stay.
bool isAccent(QChar unit) {
    return unit.unicode() >= 0x0300 && unit.unicode() <= 0x036F;
}

/// How a letter is typed that Unicode does not take apart; null for any other.
const char* plainSpelling(QChar letter) {
    switch (letter.unicode()) {
    case u'æ':
        return "ae";
    case u'đ':
        return "d";
    case u'ı':
        return "i";
    case u'ł':
        return "l";
    case u'œ':
        return "oe";
    case u'ø':
        return "o";
    case u'ß':
        return "ss";
    default:
        return nullptr;
    }
}

QString withoutCaseAndAccents(QStringView run) {
    const QString decomposed = normalizedText(run.toString(), QString::NormalizationForm_KD);
    QString plain;
    // Case is folded before the lookup because plainSpelling() lists small letters only. "Łódź"
    // comes apart into letters and accents, is folded, loses its two accents and has its ł
    // replaced: "lodz".
    for (const QChar unit : decomposed.toCaseFolded()) {
        if (const char* spelling = plainSpelling(unit))
            plain += QLatin1String(spelling);
        else if (!isAccent(unit))
            plain += unit;
    }
    // Korean syllables and voiced kana are put together again.
    return normalizedText(plain, QString::NormalizationForm_C);
}

void takeUnicodeWords(QStringView run, const std::function<void(const std::string&)>& take) {
    std::u32string word;
    const auto endWord = [&] {
        if (!word.empty())
            take(QString::fromStdU32String(word).toStdString());
        word.clear();
    };
    // Folding can bring in characters that are no part of a word, so the run is tested again: "½"
    // becomes 1, U+2044 and 2, which gives the words "1" and "2". A character that stands alone
    // ends the word before it and its own: "ab漢字" gives "ab", "漢" and "字".
    for (const char32_t character : withoutCaseAndAccents(run).toStdU32String()) {
        const bool alone = standsAlone(character);
        if (alone || !isWordCharacter(character))
            endWord();
        if (isWordCharacter(character))
            word += character;
        if (alone)
            endWord();
    }
    endWord();
}

bool isAsciiLetterOrDigit(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
           (unit >= u'0' && unit <= u'9');
}

} // namespace

qsizetype wordLength(QStringView text) {
    qsizetype length = 0;
    while (length < text.size() && isAsciiLetterOrDigit(text[length].unicode()))
        ++length;
    while (length < text.size()) {
        // Half a surrogate pair on its own is no word character, and so ends the run.
        const bool isPair = text[length].isHighSurrogate() && length + 1 < text.size() &&
                            text[length + 1].isLowSurrogate();
        if (!isWordCharacter(isPair ? QChar::surrogateToUcs4(text[length], text[length + 1])
                                    : text[length].unicode()))
            break;
        length += isPair ? 2 : 1;
    }
    return length;
}

void forEachWord(QStringView text, const std::function<void(const std::string&)>& take) {
    // Most text is ASCII, whose words are its runs of letters and digits, in lower case.
    static constexpr auto kLowerCaseWordByte = [] {
        // Zero marks a byte that belongs to no word; capitals map to their small letters.
        std::array<char, 0x80> bytes{};
        for (std::size_t c = '0'; c <= '9'; ++c)
            bytes[c] = static_cast<char>(c);
        for (std::size_t c = 'a'; c <= 'z'; ++c)
            bytes[c] = bytes[c - 'a' + 'A'] = static_cast<char>(c);
        return bytes;
    }();
    const char16_t* const units = text.utf16();
    const qsizetype size = text.size();
    std::string word;
    qsizetype at = 0;
    while (at < size) {
        while (at < size && units[at] < 0x80 && kLowerCaseWordByte[units[at]] == '\0')
            ++at;
        qsizetype end = at;
        while (end < size && units[end] < 0x80 && kLowerCaseWordByte[units[end]] != '\0')
            ++end;
        if (end < size && units[end] >= 0x80) {
            // Measured from the start of the ASCII run, so that "naïve" is folded as one word and
            // not cut after "na". When the run gains nothing, as in "word—", the ASCII path below
            // takes it.
            const qsizetype length = wordLength(text.sliced(at));
            if (length > end - at) {
                takeUnicodeWords(text.sliced(at, length), take);
                at += length;
                continue;
            }
        }
        if (end > at) {
            word.resize(static_cast<std::size_t>(end - at));
            char* const bytes = word.data();
            for (qsizetype i = at; i < end; ++i)
                bytes[i - at] = kLowerCaseWordByte[units[i]];
            // The buffer is used again for the next word, so `take` must copy what it wants to
            // keep.
            take(word);
        }
        // The unit at `end` is known to belong to no word. Of a pair such as an emoji this skips
        // the first half; the second is passed over in the next round.
        at = end + 1;
    }
}

} // namespace vandrel::fulltext
