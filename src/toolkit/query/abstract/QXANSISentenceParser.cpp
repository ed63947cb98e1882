/*
 * Finds one sentence per call in a single forward pass over the bytes. A Scan, which lives for one
 * call, starts where the last sentence stopped, passes the white space and then tests byte after
 * byte until one ends the sentence. The parser itself carries the place, the sentence number and
 * the paragraph number from call to call. Line breaks that are passed may be overwritten in the
 * caller's buffer, so tests that depend on them have to run first.
 */
#include "toolkit/query/abstract/QXANSISentenceParser.h"

#include "toolkit/analysis/Ascii.h"
#include "toolkit/core/QXException.h"

#include <algorithm>

namespace vandrel {

namespace {

/// The bytes before an abbreviation's period, counting the space before the word.
constexpr std::size_t kMinAbbreviationLength = 2;
constexpr std::size_t kMaxAbbreviationLength = 5;

bool IsOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

bool IsLineBreak(char c) {
    return IsOneOf(c, "\n\f\r");
}

bool IsClosingQuote(char c) {
    return IsOneOf(c, "\"'\xC8\xD3\xD5\xE3");
}

/// A bullet, a section sign or a pilcrow.
bool IsListMark(char c) {
    return IsOneOf(c, "\xA5\xA4\xA6");
}

bool IsSpaceOrPunctuation(char c) {
    return IsAsciiSpace(c) || (IsAsciiGraphic(c) && !IsAsciiLetterOrDigit(c));
}

} // namespace

/// The search for one sentence.
class QXANSISentenceParser::Scan {
public:
    explicit Scan(const QXANSISentenceParser& parser)
        : parser(parser), text(parser.TextToParse()), position(parser.GetStartOfNext()) {}

    std::uint32_t Position() const { return position; }
    std::uint32_t BytesLeft() const { return position < text.size() ? text.size() - position : 0; }

    /// True when the white space begins a paragraph: a line break, then another or an indent.
    bool SkipLeadingSpace() {
        bool isNewParagraph = false;
        bool isAfterBreak = false;
        for (; IsAsciiSpace(At(position)); ++position) {
            const char c = At(position);
            // A single space right before the text is no indent: "\n Word" goes on with the
            // paragraph, while "\n  Word" and "\n\tWord" begin a new one.
            if (c == ' ' && !IsAsciiSpace(At(position + 1)))
                isAfterBreak = false;
            if (isAfterBreak && c != '\v')
                isNewParagraph = true;
            if (IsLineBreak(c)) {
                isAfterBreak = true;
                RemoveReturn();
            }
        }
        return isNewParagraph;
    }

    /// Moves behind the sentence. False when the text ran out before anything ended it.
    bool FindEnd() {
        wordStart = position;
        bool hasEnded = false;
        // The step forward also runs after the byte that ends the sentence, so each test must
        // leave the position on the last byte that belongs to it.
        for (; !hasEnded && position < text.size(); ++position)
            hasEnded = EndsHere();
        return hasEnded;
    }

private:
    /// A zero byte for any place outside the text, also for one that was counted back past 0.
    char At(std::size_t place) const { return place < text.size() ? text[place] : '\0'; }

    std::size_t Skip(std::size_t place, auto isSkipped) const {
        // This stops at the end of the text because At() gives a zero byte there, so `isSkipped`
        // must reject zero.
        while (isSkipped(At(place)))
            ++place;
        return place;
    }

    std::span<char> SpaceAfterPosition() const {
        const std::size_t start = position + 1;
        return text.subspan(start, Skip(start, IsAsciiSpace) - start);
    }

    void RemoveReturn() {
        if (parser.AreReturnsRemoved())
            text[position] = ' ';
    }

    // Each of these may move on over further bytes that belong to the sentence.

    bool EndsHere() {
        const char c = At(position);
        // The word starts at the space itself, which is why lengths of abbreviations count it.
        if (c == ' ')
            wordStart = position;
        if (c == '.')
            return EndsAtPeriod();
        if (c == '!' || c == '?') {
            if (IsClosingQuote(At(position + 1)))
                ++position;
            return true;
        }
        if (IsLineBreak(c))
            return EndsAtLineBreak();
        // Handles a quote directly behind a period, as in `He left."`: with no space after it, the
        // period alone did not end the sentence.
        return IsClosingQuote(c) && At(position - 1) == '.';
    }

    bool EndsAtLineBreak() {
        RemoveReturn();
        // Only the current break has been overwritten, so a second one behind spaces or tabs is
        // still seen and marks a blank line.
        const std::size_t next = Skip(position + 1, [](char c) { return c == ' ' || c == '\t'; });
        return IsLineBreak(At(next)) || IsListMark(At(next)) ||
               (At(next) == '-' && At(next + 1) == '-');
    }

    bool EndsAtPeriod() {
        // The gap must be measured before its breaks are turned into spaces below.
        if (IsWideGap(SpaceAfterPosition()))
            return true;
        const bool isEllipsis = At(position + 1) == '.';
        if (isEllipsis)
            PassEllipsis();

        // Taken afresh because passing an ellipsis moves the position.
        const std::span<char> gap = SpaceAfterPosition();
        // Done even when returns are kept: if the sentence goes on, as in "Mr.\nSmith", the scan
        // then meets a space that starts a word and not a line break.
        std::ranges::replace_if(gap, IsLineBreak, ' ');
        // An ellipsis ends the sentence whatever follows; a lone period without space behind it,
        // as in "3.14", does not.
        if (isEllipsis || gap.empty())
            return isEllipsis;

        const char next = At(position + 1 + gap.size());
        // Tested before the capital letter, since none of these bytes is one.
        if (IsClosingQuote(next) || IsListMark(next) || next == '-')
            return true;
        if (parser.IsRequiredUpper() && !IsAsciiUpper(next))
            return false;
        return !FollowsInitial() && !FollowsAbbreviation();
    }

    static bool IsWideGap(std::span<const char> gap) {
        const auto breaks = std::ranges::count(gap, '\n') + std::ranges::count(gap, '\r');
        // Either two breaks or two other spaces make a gap wide; one of each does not.
        return breaks > 1 || std::ssize(gap) - breaks > 1;
    }

    /// The byte after the periods goes with them, unless it begins a word.
    void PassEllipsis() {
        position = Skip(position, [](char c) { return c == '.'; });
        // At the end of the text the zero byte also leads to the step back, which keeps the
        // position inside the text.
        if (!IsSpaceOrPunctuation(At(position)) && !IsClosingQuote(At(position)))
            --position;
    }

    bool FollowsInitial() const {
        // A capital that is the first byte of the text has nothing before it, and At() would give
        // zero there and not a space, hence the separate test for position 1.
        return IsAsciiUpper(At(position - 1)) && (position == 1 || IsAsciiSpace(At(position - 2)));
    }

    bool FollowsAbbreviation() const {
        // In " etc." this is 4, the space and three letters; at the start of a sentence "Mr." has
        // no space and gives 2. The look-up gets one byte more, because the listed words include
        // their period.
        const std::size_t length = position - wordStart;
        return length >= kMinAbbreviationLength && length <= kMaxAbbreviationLength &&
               parser.LookUpAbbrev({&text[wordStart], length + 1});
    }

    const QXANSISentenceParser& parser;
    std::span<char> text;
    std::size_t position;
    std::size_t wordStart = 0;
};

QXANSISentenceParser::QXANSISentenceParser(std::span<char> text,
                                           const std::filesystem::path& abbreviationsPath,
                                           bool removeReturns)
    : QXExtentParser(text, removeReturns) {
    if (abbreviationsPath.empty())
        return;
    try {
        abbreviations.LoadFromFile(abbreviationsPath);
    } catch (const QXException&) {
        // No part of a list that failed to load is kept.
        abbreviations.EmptyTree();
    }
}

bool QXANSISentenceParser::LookUpAbbrev(std::string_view word) const {
    // Works on a copy, so the buffer keeps its case: " Etc." is looked up as "etc.", and a lone
    // period is never looked up.
    QXString bare(std::ranges::find_if_not(word, IsSpaceOrPunctuation), word.end());
    std::ranges::transform(bare, bare.begin(), ToAsciiLower);
    return bare.size() > 1 && abbreviations.Contains(bare);
}

QXExtentParser::NextExtent
QXANSISentenceParser::GettingNextExtent(const RankedProgressRequest& /*request*/) {
    Scan scan(*this);
    const bool isNewParagraph = scan.SkipLeadingSpace();
    if (scan.BytesLeft() == 0) {
        // The empty result counts as finished, and the numbers of the last sentence stay as they
        // were.
        SetStartOfExtent(std::nullopt);
        return {};
    }

    const std::uint32_t start = scan.Position();
    const bool hasEnded = scan.FindEnd();
    SetStartOfExtent(start);
    SetExtentLength(scan.Position() - start);
    // These two change together: their sum is where TextToParse() ends, and it must stay the same
    // from one sentence to the next.
    SetStartOfNext(scan.Position());
    SetBytesLeft(scan.BytesLeft());
    SetOrderNumber(GetOrderNumber() + 1);
    if (isNewParagraph)
        SetGroupNumber(GetGroupNumber() + 1);

    // A last sentence that the end of the text cuts off is still returned, but marked as the final
    // one.
    return {.extent = std::make_unique<QXExtentDoc>(GetBuffer(), start, GetExtentLength(),
                                                    GetOrderNumber(), GetGroupNumber()),
            .finished = !hasEnded};
}

} // namespace vandrel
