#pragma once

#include "platform/desktop/fulltext/QueryTokens.h"

#include <functional>
#include <string>

namespace vandrel::fulltext {

/// The FTS5 expression for a term or a quoted phrase; empty when it holds no word.
using PhraseTranslator = std::function<std::string(const QueryToken&)>;

/// The FTS5 expression for a user's query; empty when nothing can match. No query is an error: an
/// operator without operands is passed over, and open parentheses close at the end.
///
///     query       = sequence { "|" sequence }
///     sequence    = { conjunction }               any of them, unless some are required
///     conjunction = operand { "&" operand }
///     operand     = [ "+" | "-" | "!" ] ( term | phrase | "(" query ")" )
std::string translateQuery(QStringView query, const PhraseTranslator& translatePhrase);

} // namespace vandrel::fulltext
