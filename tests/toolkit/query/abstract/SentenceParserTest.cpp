/*
 * Cuts texts into sentences and compares the pieces, joined into one string, with the expected
 * cut. One Cut overload builds a parser over its own copy of a text, and the other drains a parser
 * and checks the extent numbers on the way. Further tests cover abbreviations, cancelling, reuse
 * with a new buffer, the callback that a parser hands to its derived class, and random texts.
 */
#include "support/TempFolder.h"
#include "toolkit/query/abstract/QXANSISentenceParser.h"

#include <gtest/gtest.h>

#include <random>

namespace vandrel::test {
namespace {

/// The extents with "|" between them, and "#" before each one that begins a paragraph.
std::string Cut(QXExtentParser& parser) {
    std::string cut;
    std::uint32_t count = 0;
    std::uint32_t group = 0;
    while (const auto extent = parser.GetNextExtent()) {
        // Numbers run from 1 without gaps, so the parser passed in must not have given any extent
        // of its buffer yet.
        EXPECT_EQ(extent->GetExtentNumber(), ++count);
        cut += count > 1 ? "|" : "";
        // The unsigned difference relies on group numbers that never fall. The first group is 0,
        // so the first paragraph gets no "#".
        cut.append(extent->GetGroupNumber() - group, '#').append(extent->GetExtent());
        group = extent->GetGroupNumber();
    }
    return cut;
}

std::string Cut(std::string_view text, const std::filesystem::path& abbreviations = {},
                bool removeReturns = true) {
    // The parser needs writable characters. The buffer lives until the result has been built from
    // the extents.
    std::vector<char> buffer(text.begin(), text.end());
    QXANSISentenceParser parser(buffer, abbreviations, removeReturns);
    return Cut(parser);
}

TEST(SentenceParser, CutsWhereSentencesEnd) {
    // After a period, one space and a small letter do not end a sentence, but two spaces do. A
    // single capital such as "J." counts as an initial. A line that starts with \xA5 or "--"
    // begins a new extent even without a period before it, while one that starts with "-" does
    // not.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {" \n\t ", ""},
        {"It works. Then it stops.", "It works.|Then it stops."},
        {"Does it? Yes! no", "Does it?|Yes!|no"},
        {"one. two", "one. two"},
        {"one.  two", "one.|two"},
        {"one. - two. \xA5 three. \"four", "one.|- two.|\xA5 three.|\"four"},
        {"Pi is 3.14 here.", "Pi is 3.14 here."},
        {"J. Smith asks K. Jones now.", "J. Smith asks K. Jones now."},
        {"It is OK. Go", "It is OK.|Go"},
        {"Say \"stop.\" Then \"go!\xD3 Now", "Say \"stop.\"|Then \"go!\xD3|Now"},
        {"Wait... what?", "Wait... |what?"},
        {"Wait...what?", "Wait...|what?"},
        {"And so...", "And so..."},
        {"\"Quoted", "\"Quoted"},
        {". Next", ".|Next"},
        {"One\nline.\nTwo", "One line.|Two"},
        {"Title\n \nText", "Title |Text"},
        {"List\n \xA5 one\n-- two\n- more\n ", "List |\xA5 one |-- two - more  "},
        {"One.\n\ntwo.\r\nthree!\n\tfour!\n  five!\n six", "One.|#two.|#three!|#four!|#five!|six"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Cut(text), expected);
}

TEST(SentenceParser, ShortAbbreviationsEndNoSentence) {
    const TempFolder folder;
    const auto list = folder.Write("abbreviations", "mr. e.g.\napprox.\n");
    // Case and the opening parenthesis do not matter: "(Mr." matches the entry "mr.".
    EXPECT_EQ(Cut("Call (Mr. Smith) now, e.g. Monday.", list),
              "Call (Mr. Smith) now, e.g. Monday.");
    // Being listed is not enough: "approx." is too long to be taken as an abbreviation and still
    // ends the sentence.
    EXPECT_EQ(Cut("It is approx. Ten", list), "It is approx.|Ten");
    // A list that cannot be found raises nothing and simply leaves the parser without
    // abbreviations.
    EXPECT_EQ(Cut("Call Mr. Smith.", folder / "missing"), "Call Mr.|Smith.");
}

TEST(SentenceParser, KeptReturnsGoOnlyAfterAPeriod) {
    EXPECT_EQ(Cut("one\ntwo.\nthree", {}, false), "one\ntwo. three");
}

TEST(SentenceParser, ReportsEachExtentAndStartsOverWithANewBuffer) {
    QXANSISentenceParser parser;
    EXPECT_FALSE(parser.GetNextExtent());

    std::string text = "abc. defgh";
    // Lets the small "d" begin a sentence after one space. The setting survives the later
    // SetBuffer.
    parser.SetRequiredUpper(false);
    parser.SetBuffer(text);
    float percent = 0;
    const auto stop = [&](const RankedProgress& progress) {
        percent = progress.GetPercent();
        return true;
    };
    // A callback that answers true marks the parser as cancelled, yet this extent is still
    // returned. It ends after 4 of 10 characters, hence 40 percent.
    EXPECT_EQ(parser.GetNextExtent({stop})->GetExtent(), "abc.");
    EXPECT_TRUE(parser.IsCancelled());
    EXPECT_EQ(percent, 40);

    parser.SetBuffer(text);
    EXPECT_EQ(Cut(parser), "abc.|defgh");
}

TEST(SentenceParser, AsksTheDefaultCallbackWhenGivenNone) {
    // Sees what a parser hands on to its own part of the work.
    class Watching final : public QXExtentParser {
    public:
        explicit Watching(std::span<char> text) : QXExtentParser(text, true) {}
        RankedProgressRequest seen;

    private:
        NextExtent GettingNextExtent(const RankedProgressRequest& request) override {
            seen = request;
            return {};
        }
    };

    std::string text = "abc";
    Watching parser(text);
    EXPECT_EQ(parser.GetNextExtent(), nullptr);
    ASSERT_TRUE(parser.seen.progressFn);
    EXPECT_FALSE(parser.seen.progressFn(RankedProgress()));
    EXPECT_EQ(parser.seen.frequency, 10000U);
    EXPECT_FALSE(DefaultProgFun(RankedProgress()));

    int asked = 0;
    parser.SetBuffer(text);
    parser.GetNextExtent({[&](const RankedProgress&) { return ++asked > 1; }, 7});
    EXPECT_EQ(parser.seen.frequency, 7U);
    // Watching never calls the callback, so the single call comes from GetNextExtent itself. Its
    // answer is false, since 1 > 1 does not hold.
    EXPECT_EQ(asked, 1);
}

TEST(SentenceParser, LosesNothingOfAnyText) {
    // The period is listed three times so that runs such as "..." turn up often.
    constexpr std::string_view alphabet = "...  \n\t\"!-aA\xA5";
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string text(random() % 10, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        const auto printing = [](std::string bytes) {
            // Drops white space, which the parser may change, and the two marks that Cut adds.
            // find gives a position below 5 for these five characters and npos for others. The
            // alphabet has neither mark, so no character of the text itself is hidden.
            std::erase_if(bytes, [](char c) { return std::string_view(" \n\t|#").find(c) < 5; });
            return bytes;
        };
        ASSERT_EQ(printing(Cut(text)), printing(text));
    }
}

} // namespace
} // namespace vandrel::test
