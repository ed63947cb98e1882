/*
 * Cuts a query into terms, quoted phrases and operators in one pass from left to right. At each
 * position splitQuery() tries a term first, then a quote, then an operator, and passes over
 * whatever is none of these. Whether a character is an operator depends on its neighbours, so
 * operatorAt() sees the whole query and not just the rest.
 */
#include "platform/desktop/fulltext/QueryTokens.h"

#include "platform/desktop/fulltext/Words.h"

#include <optional>

namespace vandrel::fulltext {

namespace {

using Kind = QueryToken::Kind;

constexpr QStringView kJoiners = u"-_.'’";
constexpr QStringView kQuotes = u"\"“”";

// A joiner counts only between two words: "read-only" has length 9, but "read- only" stops at 4.
// The result is 0 when the text does not begin with a word.
qsizetype termLength(QStringView text) {
    qsizetype length = wordLength(text);
    while (length > 0 && length < text.size() && kJoiners.contains(text[length])) {
        const qsizetype next = wordLength(text.sliced(length + 1));
        if (next == 0)
            break;
        length += 1 + next;
    }
    return length;
}

// "Qt's" becomes "Qt". A term begins with a word, so something is left after the cut.
QStringView withoutPossessive(QStringView term) {
    const bool isPossessive =
        term.endsWith(u"'s", Qt::CaseInsensitive) || term.endsWith(u"’s", Qt::CaseInsensitive);
    return isPossessive ? term.chopped(2) : term;
}

// Any of the quote characters ends the phrase, whichever one opened it.
qsizetype quotedLength(QStringView text) {
    qsizetype length = 0;
    while (length < text.size() && !kQuotes.contains(text[length]))
        ++length;
    return length;
}

/// The operator that the character at `position` is, judged by its neighbours.
std::optional<Kind> operatorAt(QStringView query, qsizetype position) {
    // The ends of the query count as spaces, so an operator may stand first or last.
    const QChar before = position > 0 ? query[position - 1] : u' ';
    const QChar after = position + 1 < query.size() ? query[position + 1] : u' ';
    const bool isDoubled = before == query[position] || after == query[position];
    const bool isAtStart = before.isSpace() || QStringView(u"(&|").contains(before);
    const bool isAtEnd = after.isSpace();

    switch (query[position].unicode()) {
    case u'(':
        return Kind::Open;
    case u')':
        return Kind::Close;
    case u'&':
        return Kind::And;
    case u'|':
        return Kind::Or;
    case u'!':
        return isDoubled || (isAtEnd && !isAtStart) ? std::nullopt : std::optional(Kind::Exclude);
    case u'-':
        // "a -b" excludes b, but the dash in "a - b" is skipped because a space follows it.
        return isDoubled || isAtEnd || !isAtStart ? std::nullopt : std::optional(Kind::Exclude);
    case u'+':
        if (isDoubled || (isAtEnd && !isAtStart))
            return std::nullopt;
        // "+b" requires b, while both "a+b" and "a + b" mean "and".
        return isAtStart && !isAtEnd ? Kind::Require : Kind::And;
    default:
        return std::nullopt;
    }
}

} // namespace

std::vector<QueryToken> splitQuery(QStringView query) {
    std::vector<QueryToken> tokens;
    // An open quote leaves the position one past the end, which mid() accepts and sliced() does
    // not: the query "ab with no closing quote has 3 characters and leads to 4. The star itself is
    // not consumed here; the loop passes over it afterwards.
    const auto hasStarAt = [&](qsizetype position) { return query.mid(position).startsWith(u'*'); };
    for (qsizetype position = 0; position < query.size();) {
        const QStringView rest = query.sliced(position);
        if (const qsizetype length = termLength(rest)) {
            position += length;
            tokens.push_back({Kind::Term, withoutPossessive(rest.first(length)).toString(),
                              hasStarAt(position)});
        } else if (kQuotes.contains(rest.front())) {
            const QStringView quoted = rest.sliced(1, quotedLength(rest.sliced(1)));
            position += quoted.size() + 2;
            tokens.push_back(
                {Kind::Phrase, quoted.toString(), quoted.endsWith(u'*') || hasStarAt(position)});
        } else if (const auto kind = operatorAt(query, position++)) {
            // The position has already moved on by one, operator or not, so the loop always
            // advances.
            tokens.push_back({*kind});
        }
    }
    return tokens;
}

} // namespace vandrel::fulltext
