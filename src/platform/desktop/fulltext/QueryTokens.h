#pragma once

#include <QString>

#include <vector>

namespace vandrel::fulltext {

/// One piece of a query as a user typed it.
struct QueryToken {
    enum class Kind { Term, Phrase, And, Or, Require, Exclude, Open, Close };

    Kind kind;
    /// A term's words with what joins them ("read-only", "don't"), or what stood between quotes.
    QString text = {};
    /// A "*" followed: the last word may be the beginning of a longer one.
    bool isPrefix = false;
};

/// Splits any text into tokens. An operator's character counts as punctuation where it plainly is
/// that, as in "C++", "--verbose" and "Help!"; an open quote runs to the end of the text.
std::vector<QueryToken> splitQuery(QStringView query);

} // namespace vandrel::fulltext
