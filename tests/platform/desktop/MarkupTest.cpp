/*
 * Sends loose HTML through the tidying step and reads the result back as XML, then checks that
 * extreme nesting ends in an error.
 */
#include "platform/desktop/Markup.h"

#include "support/Desktop.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

TEST(Markup, TidyingGivesWellFormedXMLInUTF8) {
    // The declared charset contradicts the UTF-8 output, so the declaration has to go, or a reader
    // could decode the text wrongly.
    const QByteArray xml =
        tidiedXML("<meta http-equiv=Content-Type content='text/html; charset=iso-8859-1'>"
                  "<P>日本<br>&eacute; & <b>more")
            .value();

    EXPECT_TRUE(parseXML(xml).root) << xml.toStdString();
    EXPECT_TRUE(xml.contains("日本<br />é &amp; <b>more</b></p>")) << xml.toStdString();
    EXPECT_FALSE(xml.contains("iso-8859-1"));
    EXPECT_EQ(tidiedXML(""), std::nullopt);
}

TEST(Markup, EndlessNestingDoesNotOverflowTheStack) {
    const QByteArray page = QByteArray("<div>").repeated(200'000);
    EXPECT_FALSE(parseXML(page).root);
    EXPECT_FALSE(parseHTML(page, Tidying::HTMLAndXML).error.isEmpty());
}

} // namespace
} // namespace vandrel
