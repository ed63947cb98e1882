/*
 * Measures text with a font's metrics and shortens it until it fits, either at the end by a binary
 * search over lengths or in the middle one character at a time. Both cuts take the font and the
 * mark from the call or else from two defaults shared by the whole program, which are looked up at
 * each call.
 */
#include "help/view/results/NSStringTruncator.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

namespace vandrel {
namespace {

std::optional<QFont> defaultFont;
std::optional<QString> defaultEllipsis;

QFontMetricsF metricsInForce(const std::optional<QFont>& font) {
    return QFontMetricsF(font.value_or(defaultFont.value_or(QFont())));
}

QString ellipsisInForce(const std::optional<QString>& ellipsis) {
    // Needed even when the call gives an ellipsis, since the argument of value_or() is evaluated
    // regardless.
    NSStringTruncator::initEllipsisString();
    return ellipsis.value_or(*defaultEllipsis);
}

/// The longest beginning of `text` that is at most `room` wide.
QString longestFittingPrefix(const QString& text, qreal room, const QFontMetricsF& metrics) {
    qsizetype fits = 0;
    // One more than the size, so that the whole text can be tried too. For 10 units the first
    // length tried is 5, then 8 if that fits.
    qsizetype tooLong = text.size() + 1;
    while (tooLong - fits > 1) {
        const qsizetype length = (fits + tooLong) / 2;
        // A length that ends inside a surrogate pair is measured with the whole pair. It gets the
        // same answer as the next length, so the search cannot stop between the two.
        const bool splitsPair = text[length - 1].isHighSurrogate() && length < text.size();
        const qreal width = metrics.horizontalAdvance(text.left(splitsPair ? length + 1 : length));
        (width <= room ? fits : tooLong) = length;
    }
    return text.left(fits);
}

} // namespace

QString NSStringTruncator::truncateString(const QString& text, qreal width,
                                          const std::optional<QFont>& font,
                                          const std::optional<QString>& ellipsis) {
    const QFontMetricsF metrics = metricsInForce(font);
    const QString mark = ellipsisInForce(ellipsis);
    const qreal room = width - metrics.horizontalAdvance(mark);
    if (room <= 0 || metrics.horizontalAdvance(text) <= width)
        return text;

    QString kept = longestFittingPrefix(text, room, metrics);
    if (kept.endsWith(u' '))
        kept.chop(1);
    return kept + mark;
}

QString NSStringTruncator::centerTruncateString(const QString& text, qreal width,
                                                const std::optional<QFont>& font,
                                                const std::optional<QString>& ellipsis) {
    const QFontMetricsF metrics = metricsInForce(font);
    const QString mark = ellipsisInForce(ellipsis);
    if (width <= metrics.horizontalAdvance(mark))
        return text;

    QString rest = text;
    QString result = text;
    // Each turn shortens the bare text and puts the mark in afresh: abcdef becomes abc…ef, then
    // ab…ef. At the latest it ends with the mark alone, which the check above found narrower than
    // the width.
    while (metrics.horizontalAdvance(result) > width) {
        const qsizetype cut = removeCenterChar(rest);
        result = rest.left(cut) + mark + rest.mid(cut);
    }
    return result;
}

void NSStringTruncator::setDefaultStringAttributes(const std::optional<QFont>& font) {
    defaultFont = font;
}

void NSStringTruncator::setDefaultEllipsisString(const std::optional<QString>& ellipsis) {
    defaultEllipsis = ellipsis;
}

void NSStringTruncator::initEllipsisString() {
    if (!defaultEllipsis)
        defaultEllipsis = QChar(0x2026);
}

qsizetype removeCenterChar(QString& text) {
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    // The middle may lie inside a character. Going on to its end and then back one boundary gives
    // its whole extent, in abcdef from 3 to 4.
    characters.setPosition(text.size() / 2);
    const qsizetype end = characters.toNextBoundary();
    const qsizetype start = characters.toPreviousBoundary();
    text.remove(start, end - start);
    return start;
}

} // namespace vandrel
