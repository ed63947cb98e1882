/*
 * Checks how strings are shortened to a pixel width, at the end or in the middle, and how the
 * default font and ellipsis are used. Widths are measured from sample strings in one fixed-pitch
 * font, so a case can state its room as a number of characters.
 */
#include "help/view/results/NSStringTruncator.h"

#include "support/Desktop.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace vandrel {
namespace {

const QFont& fixedFont() {
    static const QFont font("DejaVu Sans Mono", 12);
    return font;
}

qreal widthOf(const QString& text) {
    return QFontMetricsF(fixedFont()).horizontalAdvance(text);
}

TEST(NSStringTruncatorTest, CutsAtTheEndOrInTheMiddle) {
    struct Case {
        QString text, room, end, middle;
    };
    // "Printing x" is ten wide, leaving nine beside the ellipsis: "Printing " loses its trailing
    // space and becomes "Printing…". Room for exactly the ellipsis leaves the text whole.
    const Case cases[] = {
        {"abcdefgh", "abcdefgh", "abcdefgh", "abcdefgh"},
        {"abcdefgh", "abcdefg", "abcdef…", "abc…fgh"},
        {"Printing help", "Printing x", "Printing…", "Print…help"},
        {"ab  cdef", "abcde", "ab …", "ab…ef"},
        {"abcdefgh", "…", "abcdefgh", "abcdefgh"},
    };
    for (const Case& c : cases) {
        const qreal width = widthOf(c.room);
        EXPECT_EQ(NSStringTruncator::truncateString(c.text, width, fixedFont()), c.end);
        EXPECT_EQ(NSStringTruncator::centerTruncateString(c.text, width, fixedFont()), c.middle);
    }
    EXPECT_EQ(NSStringTruncator::truncateString("abc", widthOf("…") + 1, fixedFont()), "…");
}

TEST(NSStringTruncatorTest, NeverSplitsACharacter) {
    // This letter takes two UTF-16 units, so a cut between them would leave invalid text.
    const QString text = QString("𝙰").repeated(6);
    for (qreal width = widthOf("…") + 1; width < widthOf(text); ++width) {
        for (const QString& cut :
             {NSStringTruncator::truncateString(text, width, fixedFont()),
              NSStringTruncator::centerTruncateString(text, width, fixedFont())}) {
            EXPECT_TRUE(cut.isValidUtf16()) << width;
            EXPECT_LE(widthOf(cut), width);
        }
    }
    // The "e" and its combining accent go together, as one character.
    QString accented = "ae\u0301b";
    EXPECT_EQ(removeCenterChar(accented), 1);
    EXPECT_EQ(accented, "ab");
}

TEST(NSStringTruncatorTest, UsesTheDefaultsThatWereSet) {
    NSStringTruncator::setDefaultStringAttributes(fixedFont());
    NSStringTruncator::setDefaultEllipsisString("..");
    EXPECT_EQ(NSStringTruncator::truncateString("abcdefgh", widthOf("abcde") + 1), "abc..");
    // The defaults are set on the class and outlive this test, so they are reset for whatever runs
    // next.
    NSStringTruncator::setDefaultStringAttributes({});
    NSStringTruncator::setDefaultEllipsisString({});
}

} // namespace
} // namespace vandrel
