/*
 * Tests how the text of a boolean query becomes a tree, and the stack, tree and word list that
 * this rests on. Most parser cases go through two helpers that turn either the finished tree or
 * the raised error into one string, so both kinds of outcome fit the same table. The remaining
 * tests drive the stack, the tree nodes and the query object directly, including their limits and
 * their state after a failure.
 */
#include "toolkit/query/boolean/QXParser.h"

#include "support/Raised.h"
#include "toolkit/query/boolean/QXBooleanQuery.h"
#include "toolkit/query/boolean/TSimpleStack.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vandrel {
namespace {

std::string Describe(const QXQueryTree& tree) {
    if (!tree.HasChild())
        return tree.HasTerm() ? std::string(tree.GetTerm()) : "?";
    // Indexed by the operator's value, so the order has to follow the enumerators.
    const char* names[] = {"", "and", "or", "not"};
    return names[static_cast<int>(tree.GetOperator())] + ("(" + Describe(*tree.GetLeft())) + "," +
           Describe(*tree.GetRight()) + ")";
}

std::string Parsed(const std::string& text, const BooleanOperators& operators = {}) {
    QXBooleanQueryTermNodeList terms;
    std::string tree;
    const std::string raised =
        test::Raised([&] { tree = Describe(*QXParser(text, operators).Parse(terms)); });
    // A raise leaves tree unassigned, while a tree without a word still reads "?", so empty means
    // that something was raised.
    return tree.empty() ? raised : tree;
}

TEST(QXParserTest, BuildsTrees) {
    // & binds tighter than !, and ! tighter than |. A run of ! groups from the left, words side by
    // side from the right. Words are cut at 50 characters, so 52 x become two neighbours. Empty
    // parentheses vanish. An operator short of neighbours takes the words there are: "a b &" gives
    // and(a,b), while "a &" leaves one side open as "?".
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
    const std::string full = "KQTL: attempt to push a new item into full stack";
    EXPECT_TRUE(Parsed(text).starts_with("or(a,or(a,"));
    // One word too many raises an error; the query is not cut short.
    EXPECT_EQ(Parsed(text + "a"), full);
    EXPECT_EQ(Parsed(std::string(100000, '(')), full);

    // The stack of operators has a bottom, which leaves room for 98 fences.
    const auto nested = [](int depth) {
        return std::string(depth, '(') + "a" + std::string(depth, ')');
    };
    // The bottom and 98 open parentheses make 99 entries, the number at which the words above
    // reach their limit too.
    EXPECT_EQ(Parsed(nested(98)), "a");
    EXPECT_EQ(Parsed(nested(99)), full);
}

TEST(QXParserTest, StacksCountAndHandOutTheirEntries) {
    TSimpleStack stack;
    EXPECT_EQ(stack.Pop(), std::nullopt);
    EXPECT_EQ(stack.ExamineTop(), nullptr);

    stack.Push(TStackEntry::Bottom());
    stack.Push({TStackEntry::Type::Term, "cat"});
    stack.Push({TStackEntry::Type::SideBySide});
    // Entries are numbered from 1 at the bottom; 0 and numbers past the count give null.
    EXPECT_EQ(stack.Count(), 3U);
    // The length is given because a plain "\0" would compare as an empty text.
    EXPECT_EQ(stack.GetEntry(1)->text, std::string_view("\0", 1));
    EXPECT_EQ(stack.GetEntry(2)->text, "cat");
    EXPECT_EQ(stack.GetEntry(0), nullptr);
    EXPECT_EQ(stack.GetEntry(4), nullptr);
    EXPECT_EQ(stack.Pop()->type, TStackEntry::Type::SideBySide);
    EXPECT_EQ(stack.GetEntry(3), nullptr);
    EXPECT_EQ(stack.ExamineTop()->text, "cat");

    // Only entries that were written in a query fill it.
    while (!stack.IsFull())
        stack.Push({TStackEntry::Type::And});
    EXPECT_EQ(stack.Count(), TSimpleStack::kCapacity);
    // Enters the full stack without raising, unlike the Or that follows.
    stack.Push({TStackEntry::Type::SideBySide});
    EXPECT_EQ(test::Raised([&] { stack.Push({TStackEntry::Type::Or}); }),
              "KQTL: attempt to push a new item into full stack");

    stack.Destroy();
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.Count(), 0U);
    EXPECT_EQ(stack.GetEntry(1), nullptr);
    stack.Push({TStackEntry::Type::Not});
    EXPECT_EQ(stack.Count(), 1U);
}

TEST(QXParserTest, TreesCanBeBuiltByHand) {
    QXBooleanQueryTermNodeList terms;
    QXQueryTree tree(QXOperator::And);
    // Neither the empty operator nor the value 5 is taken, so And stays.
    for (const auto op : {QXOperator::Empty, static_cast<QXOperator>(5)})
        tree.SetOperator(op);
    EXPECT_EQ(tree.GetOperator(), QXOperator::And);
    EXPECT_EQ(test::RaisedCode([&] { tree.Validate(); }), "KAIQ"); // No operands yet.

    tree.SetLeft(std::make_unique<QXQueryTree>("cats", terms));
    auto right = std::make_unique<QXQueryTree>();
    right->SetTerm("dog", terms);
    tree.SetRight(std::move(right));
    tree.SetOperator(QXOperator::Not);
    EXPECT_EQ(Describe(tree), "not(cats,dog)");
    EXPECT_EQ(tree.GetLeft()->GetTermLength(), 4U);
    EXPECT_EQ(tree.GetRight()->GetTermLength(), 3U);
    EXPECT_EQ(test::RaisedCode([&] { tree.Validate(); }), "nothing");

    // A word is entered once, however often it is written.
    QXQueryTree again("cats", terms);
    EXPECT_EQ(terms.GetCount(), 2U);
    // With an operator but no operands the node no longer validates.
    again.SetOperator(QXOperator::Or);
    EXPECT_EQ(test::RaisedCode([&] { again.Validate(); }), "KAIQ");
    again.SetTerm("fish", terms);
    EXPECT_EQ(Describe(again), "fish");
    // Replacing a node's word removes nothing from the list, which now holds cats, dog and fish.
    EXPECT_EQ(terms.GetCount(), 3U);

    tree.DestroyTree();
    EXPECT_EQ(tree.GetOperator(), QXOperator::Empty);
    EXPECT_EQ(tree.GetLeft(), nullptr);
    EXPECT_EQ(tree.GetRight(), nullptr);
    again.Initialize();
    EXPECT_EQ(Describe(again), "?");
}

TEST(QXParserTest, AWordCanBeReplaced) {
    QXBooleanQueryTermNode node("cat");
    node.SetTerm("horses");
    EXPECT_EQ(node.GetTerm(), "horses");
    EXPECT_EQ(node.GetTermLength(), 6U);
}

TEST(QXParserTest, AnEmptyTextLeavesTheQueryAsItWas) {
    QXBooleanQuery query;
    ASSERT_TRUE(query.Initialize("cat | dog"));
    // An empty text is turned down before the old words are touched, whereas the failed parse
    // below leaves none of them.
    EXPECT_FALSE(query.Initialize(""));
    EXPECT_EQ(query.Count(), 2U);
    EXPECT_EQ(test::RaisedCode([&] { query.Initialize("cat &"); }), "KAIQ");
    EXPECT_EQ(query.Count(), 0U);
}

TEST(QXParserTest, ReadsDoubleByteCharactersWhole) {
    setenv("VANDREL_JAPANESE_SCRIPT", "1", 1);
    BooleanOperators operators;
    // The operator is the byte pair 81 95. In the text a z follows it, which is no hex digit and
    // so ends the escape.
    operators.SetAndOperator(0x8195);
    // The first character's second byte is that of "|", and the text ends in half a character.
    EXPECT_EQ(Parsed("\x83|\x81\x95z\x83", operators), "and(\x83|,z\x83)");
    // Later tests in this process would otherwise run with the variable still set.
    unsetenv("VANDREL_JAPANESE_SCRIPT");
}

} // namespace
} // namespace vandrel
