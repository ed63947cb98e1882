/*
 * Checks that Printable() keeps readable UTF-8 as it is and spells out what would steer a terminal
 * or reorder its text.
 */
#include "platform/os/Printable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vandrel::os {
namespace {

TEST(Printable, EscapesWhatATerminalWouldObey) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"", ""},
        {"Book/a page.html", "Book/a page.html"},
        {"café/印.html", "café/印.html"},
        {"a.html: ok\nvandrel-index: warning", "a.html: ok\\nvandrel-index: warning"},
        {"\t\r\\", "\\t\\r\\\\"},
        {"\x1B]0;owned\a\x7F", "\\x1B]0;owned\\x07\\x7F"},
        {std::string_view("a\0b", 3), "a\\x00b"},
        {"\xC2\x9B"
         "31m",
         "\\u009B31m"},
        {"\xC2\xA0", "\xC2\xA0"},
        // "evil\u202Elmth.exe" would show as "evilexe.html".
        {"evil\u202Elmth.exe", "evil\\u202Elmth.exe"},
        {"\u2066a\u2069\u200F\u061C\u2028", "\\u2066a\\u2069\\u200F\\u061C\\u2028"},
        {"\u2010\u2030", "\u2010\u2030"},
        {"caf\xE9.html", "caf\\xE9.html"},
        {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80",
         "\\xC0\\xAF \\xED\\xA0\\x80 \\xF4\\x90\\x80\\x80"},
        {"\xE5\x8D", "\\xE5\\x8D"},
        {"😀", "😀"},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(Printable(text), printed) << text;
}

} // namespace
} // namespace vandrel::os
