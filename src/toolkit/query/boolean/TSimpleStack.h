#pragma once

#include "toolkit/core/QXMemory.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vandrel {

/// What a boolean query is read into: a word or an operator, in the order of the text.
struct TStackEntry {
    enum class Type : std::uint8_t {
        Term, ///< Also the bottom of the stack of operators, beneath which nothing is popped.
        End,  ///< Of the text, which pops every operator that is waiting.
        LeftFence,
        RightFence,
        SideBySide, ///< The "or" that is understood between two operands that have no operator.
        Or,
        Not,
        And,
    };

    Type type = Type::Term;
    /// The word's bytes, which belong to the text that was parsed; empty for an operator.
    std::string_view text = {};

    /// A stack's bottom, which holds one zero byte.
    static TStackEntry Bottom() { return {Type::Term, std::string_view("\0", 1)}; }

    bool IsOperator() const { return type >= Type::SideBySide; }
    /// Operators bind in this order, the loosest first; fences, the end and the bottom stop them.
    int Binding() const { return static_cast<int>(type); }
};

/// The stacks through which a query goes from its written order to the order of its tree. They
/// hold at most 99 entries that were written in the query, which bounds the number of words of one
/// query and the depth of its tree; the "or"s that are understood between words do not count.
/// Slot 1 is the bottom.
class TSimpleStack {
public:
    static constexpr std::uint32_t kCapacity = 99;
    /// The message of the failure that a push onto a full stack raises.
    static constexpr std::string_view kFullMessage = "attempt to push a new item into full stack";

    bool IsEmpty() const { return count == 0; }
    bool IsFull() const { return written == kCapacity; }
    std::uint32_t Count() const { return count; }

    /// Raises kFullMessage (QXQueryTooLong) when full.
    void Push(const TStackEntry& entry);
    /// The top entry, taken off; none when the stack is empty.
    std::optional<TStackEntry> Pop();
    /// The top entry, or null. Valid until the next Push.
    const TStackEntry* ExamineTop() const { return GetEntry(count); }
    /// The entry in slot `i` (1 to Count()), or null.
    const TStackEntry* GetEntry(std::uint32_t i) const;

    /// Empties the stack.
    void Destroy();

private:
    QXVector<TStackEntry> slots;
    std::uint32_t count = 0;
    std::uint32_t written = 0;
};

} // namespace vandrel
