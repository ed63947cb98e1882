/*
 * Ranks a chapter against another entry by order number, leaving ties to TOCEntry.
 */
#include "help/library/model/Chapter.h"

namespace vandrel {

std::weak_ordering Chapter::compare(const TOCEntry& other) const {
    const auto* chapter = dynamic_cast<const Chapter*>(&other);
    const std::int16_t otherOrder = chapter ? chapter->_order : CHAPTER_UNORDERED;
    if (_order == otherOrder)
        return TOCEntry::compare(other);
    // Without these two tests, 32767 would count as the largest order and lead.
    if (_order == CHAPTER_UNORDERED)
        return std::weak_ordering::greater;
    if (otherOrder == CHAPTER_UNORDERED)
        return std::weak_ordering::less;
    // Operands are swapped: 5 against 3 gives less, so 5 leads.
    return otherOrder <=> _order;
}

QString Chapter::description() const {
    return QStringLiteral("%1\n \t\t\tTarget: %2\n \t\t\tOrder: %3\n")
        .arg(TOCEntry::description(), _target, QString::number(_order));
}

} // namespace vandrel
