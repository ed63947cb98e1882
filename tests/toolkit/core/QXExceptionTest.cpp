/*
 * Checks what an exception raised by the assertion function carries, and that overlong texts are
 * cut instead of overflowing.
 */
#include "toolkit/core/QXException.h"

#include <gtest/gtest.h>

#include <string>

namespace vandrel {
namespace {

TEST(QXExceptionTest, CarriesTheMessageThePlaceAndTheCode) {
    bool caught = false;
    try {
        _QXAssertionFunc("Page.cpp", 12, "a < b", "out of order", IndexInvalid);
    } catch (const QXException& exception) {
        caught = true;
        EXPECT_STREQ(exception.what(), "out of order");
        EXPECT_STREQ(exception.GetLocation(), "Page.cpp : 12");
        EXPECT_EQ(exception.GetCode(), 0x4B494956);
    }
    // Without this the test would pass even if nothing were raised.
    EXPECT_TRUE(caught);
}

TEST(QXExceptionTest, CutsItsTextsToFit) {
    QXException exception(std::string(300, 'm'));
    exception.SetLocation(std::string(40, 'a'));
    exception.SetLocation(std::string(40, 'b'));
    exception.SetLocation("c");
    EXPECT_EQ(exception.What(), std::string(249, 'm'));
    // SetLocation appends. The text holds 49 characters, so 40 a leave room for 9 b, and the c is
    // lost.
    EXPECT_EQ(exception.GetLocation(), std::string(40, 'a') + std::string(9, 'b'));
}

} // namespace
} // namespace vandrel
