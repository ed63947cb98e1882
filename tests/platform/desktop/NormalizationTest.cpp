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

} // namespace
} // namespace vandrel
