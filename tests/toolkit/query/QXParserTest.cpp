#include "toolkit/query/boolean/QXParser.h"

#include "support/Raised.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vandrel {
namespace {

std::string Describe(const QXQueryTree& tree) {
    if (!tree.HasChild())
        return tree.HasTerm() ? std::string(tree.GetTerm()) : "?";
    const char* names[] = {"", "and", "or", "not"};
    return names[static_cast<int>(tree.GetOperator())] + ("(" + Describe(*tree.GetLeft())) + "," +
           Describe(*tree.GetRight()) + ")";
}

std::string Parsed(const std::string& text, const BooleanOperators& operators = {}) {
    QXBooleanQueryTermNodeList terms;
    std::string tree;
    const std::string raised =
        test::Raised([&] { tree = Describe(*QXParser(text, operators).Parse(terms)); });
    return tree.empty() ? raised : tree;
}

TEST(QXParserTest, BuildsTrees) {
    const std::pair<std::string, std::string> cases[] = {
        {"a | b & c", "or(a,and(b,c))"},
        {"a ! b & c", "not(a,and(b,c))"},
        {"a ! b ! c", "not(not(a,b),c)"},
        {"a|b !c", "or(a,not(b,c))"},
        {"(a | b) & c", "and(or(a,b),c)"},
        {"((a))", "a"},
        {"a+b,c", "a+b,c"},
        {std::string(52, 'x'), "or(" + std::string(50, 'x') + ",xx)"},
        // Side by side
        {"a b c", "or(a,or(b,c))"},
        {"a&b c", "or(and(a,b),c)"},
        {"(a b)&c", "and(or(a,b),c)"},
        {"a&b () (c)d", "or(and(a,b),or(c,d))"},
        // An operator without two neighbours
        {"a b &", "and(a,b)"},
        {"! a b", "not(a,b)"},
        {"a &", "and(?,a)"},
        {"  ", "?"},
        {"a)", "KAIQ: Error unballanced parentheses"},
        {"(a", "KAIQ: Error unballanced parentheses"},
    };
    for (const auto& [text, tree] : cases)
        EXPECT_EQ(Parsed(text), tree) << text;
}

TEST(QXParserTest, TakesNinetyNineWordsAndNoMore) {
    std::string text;
    for (int i = 0; i < 99; ++i)
        text += "a ";
    const std::string full = "KRVA: attempt to push a new item into full stack";
    EXPECT_TRUE(Parsed(text).starts_with("or(a,or(a,"));
    EXPECT_EQ(Parsed(text + "a"), full);
    EXPECT_EQ(Parsed(std::string(100000, '(')), full);
}

TEST(QXParserTest, ReadsDoubleByteCharactersWhole) {
    setenv("VANDREL_JAPANESE_SCRIPT", "1", 1);
    BooleanOperators operators;
    operators.SetAndOperator(0x8195);
    // The first character's second byte is that of "|", and the text ends in half a character.
    EXPECT_EQ(Parsed("\x83|\x81\x95z\x83", operators), "and(\x83|,z\x83)");
    unsetenv("VANDREL_JAPANESE_SCRIPT");
}

} // namespace
} // namespace vandrel
