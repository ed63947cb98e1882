/*
 * Turns query text into a tree in four passes. Lexical cuts the text into words and operators,
 * JoinNeighbours puts an understood "or" between adjacent operands, ToPostfix places operators
 * after their operands, and CreateTree builds the tree from the end of that order. Fences vanish
 * in ToPostfix, which raises when they do not pair up. A missing operand raises nothing here but
 * becomes an empty node, which the tree's Validate rejects.
 */
#include "toolkit/query/boolean/QXParser.h"

#include "platform/os/Script.h"
#include "toolkit/core/QXException.h"
#include "toolkit/query/boolean/TSimpleStack.h"

#include <algorithm>

namespace vandrel {

namespace {

/// A longer run of characters goes on as the next word.
constexpr std::size_t kMaxTermLength = 50;

using EntryType = TStackEntry::Type;
using Entries = QXVector<TStackEntry>;

// The caller has already checked that `c` is an operator, so whatever is left at the end is the
// right fence. If two operators share a character, the one tested first wins.
EntryType TypeOfOperator(QueryChar c, const BooleanOperators& operators) {
    if (c == operators.GetOrOperator())
        return EntryType::Or;
    if (c == operators.GetAndOperator())
        return EntryType::And;
    if (c == operators.GetNotOperator())
        return EntryType::Not;
    return c == operators.GetLeftFence() ? EntryType::LeftFence : EntryType::RightFence;
}

/// The words and operators of `text`, less the pairs of fences that hold nothing.
Entries Lexical(std::string_view text, const BooleanOperators& operators) {
    const os::Script script = os::SystemScript();
    Entries entries;
    bool inTerm = false;
    while (!text.empty()) {
        QueryChar c = static_cast<std::uint8_t>(text[0]);
        // A lead byte takes the next byte with it, so that the second byte is not mistaken for an
        // operator or a blank. At the very end of the text it stands alone as one byte.
        const std::size_t size = os::IsLeadByte(c, script) && text.size() > 1 ? 2 : 1;
        if (size == 2)
            c = c << 8 | static_cast<std::uint8_t>(text[1]);

        if (os::TypeOfCharacter(c, script) == os::CharacterType::Blank) {
            inTerm = false;
        } else if (operators.IsOperator(c)) {
            inTerm = false;
            const EntryType type = TypeOfOperator(c, operators);
            const bool followsLeftFence =
                !entries.empty() && entries.back().type == EntryType::LeftFence;
            // Removing the left fence as well makes nested empty pairs vanish from the inside out:
            // "(())" first shrinks to "()" and then to nothing.
            if (type == EntryType::RightFence && followsLeftFence)
                entries.pop_back();
            else
                entries.push_back({type});
        } else if (inTerm && entries.back().text.size() + size <= kMaxTermLength) {
            std::string_view& term = entries.back().text;
            // The word can grow in place because its bytes are contiguous in the text: a blank or
            // an operator in between would have cleared inTerm.
            term = {term.data(), term.size() + size};
        } else {
            // Also reached when a word is full: 120 one-byte characters become words of 50, 50 and
            // 20. A two-byte character that would bring a word to 51 bytes starts the next one
            // whole.
            inTerm = true;
            entries.push_back({EntryType::Term, text.substr(0, size)});
        }
        text.remove_prefix(size);
    }
    return entries;
}

/// Joins operands that stand side by side, so that each operator binds its own neighbours. When
/// some operator lacks a neighbour, as in "a b &", none are joined, and it takes the operands
/// nearest it.
Entries JoinNeighbours(const Entries& entries) {
    Entries joined;
    bool afterOperand = false;
    for (const TStackEntry& entry : entries) {
        const bool startsOperand =
            entry.type == EntryType::Term || entry.type == EntryType::LeftFence;
        // An operator or right fence without an operand before it, as in "& a" or "(a &)", gives
        // up the joining for the whole query.
        if (!startsOperand && !afterOperand)
            return entries;
        if (startsOperand && afterOperand)
            joined.push_back({EntryType::SideBySide});
        joined.push_back(entry);
        afterOperand = entry.type == EntryType::Term || entry.type == EntryType::RightFence;
    }
    // Still false here when the text ends in an operator or has no entries at all.
    return afterOperand ? joined : entries;
}

// Words go straight to the output, while operators wait until a looser one, a right fence or the
// end releases them. "a | b & c" comes out as a b c & |, because "&" binds tighter than "|" and is
// released first.
TSimpleStack ToPostfix(const Entries& entries) {
    TSimpleStack output;
    TSimpleStack waiting;
    // The bottom has the lowest binding of all types, so the loop in moveOperators ends there and
    // ExamineTop is never null.
    waiting.Push(TStackEntry::Bottom());
    // Moves the operators that bind at least as tightly; the bottom stops them.
    const auto moveOperators = [&](EntryType loosest) {
        while (waiting.ExamineTop()->Binding() >= TStackEntry{loosest}.Binding()) {
            // Only the move at the end of the text goes low enough to meet a left fence, which
            // then was never closed.
            QXRequire(waiting.ExamineTop()->type != EntryType::LeftFence,
                      "Error unballanced parentheses", QXAccessorInvalidQuery);
            output.Push(*waiting.Pop());
        }
    };

    for (const TStackEntry& entry : entries) {
        if (entry.type == EntryType::Term) {
            output.Push(entry);
        } else if (entry.type == EntryType::RightFence) {
            moveOperators(EntryType::SideBySide);
            // The operators inside the fences are gone, so the top is now the matching left fence,
            // or the bottom when there was none. A count of 1 means the bottom.
            QXRequire(waiting.Count() > 1, "Error unballanced parentheses", QXAccessorInvalidQuery);
            waiting.Pop();
        } else {
            // Written operators group to the left, operands side by side to the right.
            if (entry.IsOperator())
                moveOperators(std::max(entry.type, EntryType::Or));
            // A left fence is pushed without moving anything, so the operators before it wait
            // until its contents are done.
            waiting.Push(entry);
        }
    }
    moveOperators(EntryType::End);
    return output;
}

// Reads the postfix order backwards, each call taking off exactly one subtree. An exhausted stack
// yields an empty node in place of the missing operand.
std::unique_ptr<QXQueryTree> CreateTreeInternal(TSimpleStack& postfix,
                                                QXBooleanQueryTermNodeList& terms) {
    const std::optional<TStackEntry> entry = postfix.Pop();
    if (!entry)
        return std::make_unique<QXQueryTree>();
    if (entry->type == EntryType::Term)
        return std::make_unique<QXQueryTree>(entry->text, terms);

    const QXOperator op = entry->type == EntryType::And   ? QXOperator::And
                          : entry->type == EntryType::Not ? QXOperator::Not
                                                          : QXOperator::Or;
    // The right operand was written last, so it must come off the stack first; swapping these two
    // calls would turn "a not b" around.
    auto right = CreateTreeInternal(postfix, terms);
    auto left = CreateTreeInternal(postfix, terms);
    return std::make_unique<QXQueryTree>(op, std::move(left), std::move(right));
}

std::unique_ptr<QXQueryTree> CreateTree(TSimpleStack postfix, QXBooleanQueryTermNodeList& terms) {
    auto tree = CreateTreeInternal(postfix, terms);
    // Operands remain only when they were not joined. "a b c &" first gives b & c, and then the
    // left-over a makes it a | (b & c).
    while (!postfix.IsEmpty()) {
        auto left = CreateTreeInternal(postfix, terms);
        tree = std::make_unique<QXQueryTree>(QXOperator::Or, std::move(left), std::move(tree));
    }
    return tree;
}

} // namespace

std::unique_ptr<QXQueryTree> QXParser::Parse(QXBooleanQueryTermNodeList& terms) const {
    if (text.empty())
        return nullptr;
    return CreateTree(ToPostfix(JoinNeighbours(Lexical(text, *this))), terms);
}

} // namespace vandrel
