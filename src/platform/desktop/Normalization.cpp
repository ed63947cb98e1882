/*
 * Walks the text once by code points, cuts it where nothing can combine across the cut, normalizes
 * each piece alone and joins the results. A piece runs to 1024 units and on to the next character
 * that begins afresh, but a run of more than 30 marks is cut regardless.
 */
#include "platform/desktop/Normalization.h"

#include <algorithm>

namespace vandrel {

namespace {

/// The limit of Unicode's stream-safe text format.
constexpr int kMostMarksInARow = 30;
constexpr qsizetype kPieceSize = 1024;

// The two halfwidth voicing signs are not marks by category, but compatibility forms turn them
// into marks.
bool isOrBecomesMark(char32_t character) {
    constexpr char32_t firstMark = 0x0300;
    const bool isHalfwidthVoicing = character == 0xFF9E || character == 0xFF9F;
    return character >= firstMark && (isHalfwidthVoicing || QChar::isMark(character));
}

// Vowels and final consonants, which compose with the Korean letter or syllable before them.
bool continuesKoreanSyllable(char32_t character) {
    return character >= 0x1160 && character <= 0x11FF;
}

/// Characters that composition leaves as they are, whatever stands beside them: they neither
/// decompose, nor combine with what comes before. Most text is of these alone.
inline bool isLeftByComposition(char16_t unit) {
    return unit < 0x0300 || (unit >= 0x2002 && unit < 0x20D0) || (unit >= 0x2130 && unit < 0x2329);
}

} // namespace

QString normalizedText(const QString& text, QString::NormalizationForm form) {
    // This shortcut holds for form C only: form D would split é, which lies below 0x0300.
    if (form == QString::NormalizationForm_C &&
        std::all_of(text.begin(), text.end(),
                    [](QChar unit) { return isLeftByComposition(unit.unicode()); }))
        return text;
    const QStringView units = text;
    QString done;
    qsizetype pieceStart = 0;
    int marks = 0;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const bool isPair =
            units[i].isHighSurrogate() && i + 1 < units.size() && units[i + 1].isLowSurrogate();
        const char32_t character =
            isPair ? QChar::surrogateToUcs4(units[i], units[i + 1]) : units[i].unicode();
        marks = isOrBecomesMark(character) ? marks + 1 : 0;
        const bool beginsAfresh = marks == 0 && !continuesKoreanSyllable(character);
        if (marks > kMostMarksInARow || (beginsAfresh && i - pieceStart >= kPieceSize)) {
            done += text.sliced(pieceStart, i - pieceStart).normalized(form);
            pieceStart = i;
            // The 31st mark opens the new piece, so it counts as the first of its run.
            marks = std::min(marks, 1);
        }
        i += isPair;
    }
    return pieceStart == 0 ? text.normalized(form)
                           : done + text.sliced(pieceStart).normalized(form);
}

} // namespace vandrel
