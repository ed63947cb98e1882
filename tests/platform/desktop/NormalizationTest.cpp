#include "platform/desktop/Normalization.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

TEST(Normalization, GivesQtsResultWhereverALongTextIsCut) {
    // Marks out of order, a Korean syllable, voiced kana, and a letter and mark of two units each.
    const QString sample = QString::fromUtf16(
        u"e\u0301\u0323\u1112\u1161\u11AB\u304B\u3099\uFF76\uFF9E\U00011099\U000110BA  \u00E9");
    for (qsizetype shift = 0; shift < sample.size(); ++shift) {
        const QString text = QString(shift, u'x') + sample.repeated(200);
        for (const auto form : {QString::NormalizationForm_C, QString::NormalizationForm_D,
                                QString::NormalizationForm_KD})
            EXPECT_TRUE(normalizedText(text, form) == text.normalized(form)) << shift;
    }
}

TEST(Normalization, LeavesComposedTextAsItIs) {
    // Each begins with characters that composition leaves alone, up to one that it may not.
    for (const char16_t* text :
         {u"plain\u00E9 \u2014\u2192\u00A0", u"\u00C5\u212B", u"\u2190\u0338", u"\u2000",
          u"e\u20D7", u"\u2329x", u"\u1100\u1161"}) {
        const QString sample = QString::fromUtf16(text);
        EXPECT_EQ(normalizedText(sample, QString::NormalizationForm_C),
                  sample.normalized(QString::NormalizationForm_C));
    }
}

} // namespace
} // namespace vandrel
