/*
 * Translates a query into one FTS5 expression by recursive descent: query() splits at "or",
 * sequence() gathers what stands side by side, conjunction() joins by "and", operand() applies the
 * signs, and primary() takes a phrase or descends into parentheses. Each level returns an Operand,
 * whose role tells the level above what to do with it. FTS5 can exclude only from something that
 * is sought, so an exclusion travels upwards until a group has something to subtract it from. An
 * empty expression means there is nothing to search for.
 */
#include "platform/desktop/fulltext/QueryTranslator.h"

#include <algorithm>
#include <span>

namespace vandrel::fulltext {

namespace {

using Kind = QueryToken::Kind;
using Expressions = std::vector<std::string>;

// These keep an expression within what FTS5 parses, and what it runs in good time.
constexpr std::size_t kMostTokens = 200;
constexpr int kDeepestNesting = 8;
constexpr int kMostOpenParentheses = 30;
constexpr std::size_t kLongestRepeatedExpression = 1000;

// No parts give an empty string and one part stays bare; {a, b} with " OR " gives (a OR b).
std::string joined(const Expressions& parts, std::string_view separator) {
    if (parts.size() <= 1)
        return parts.empty() ? std::string() : parts.front();
    std::string text;
    for (const std::string& part : parts)
        text.append(text.empty() ? "(" : separator).append(part);
    return text + ')';
}

// Counts the parentheses that are open at the same time, not their total: "(a) (b)" gives 1 and
// "((a))" gives 2.
int mostOpenParentheses(std::string_view expression) {
    int open = 0;
    int most = 0;
    for (const char character : expression) {
        if (character == '(')
            most = std::max(most, ++open);
        else if (character == ')')
            --open;
    }
    return most;
}

struct Operand {
    enum class Role { Optional, Required, Excluded };

    std::string expression;
    Role role = Role::Optional;
};

/// Operands that stand together, by what a page must do about them.
struct Group {
    Expressions optional;
    Expressions required;
    Expressions excluded;

    void add(Operand operand) {
        // A phrase without words ends up here as an empty expression; listed, it would leave an
        // operator with a side missing.
        if (operand.expression.empty())
            return;
        Expressions& list = operand.role == Operand::Role::Excluded   ? excluded
                            : operand.role == Operand::Role::Required ? required
                                                                      : optional;
        list.push_back(std::move(operand.expression));
    }

    /// A group that only excludes finds nothing itself, but can narrow the group around it.
    Operand combined() const {
        // With quotes left out, "+disk boot -floppy" gives ((disk AND (disk OR boot)) NOT floppy).
        const std::string sought = wanted();
        const std::string unwanted = joined(excluded, " OR ");
        if (sought.empty())
            return {unwanted, Operand::Role::Excluded};
        return {unwanted.empty() ? sought : joined({sought, unwanted}, " NOT ")};
    }

    std::string wanted() const {
        std::string all = joined(required, " AND ");
        std::string any = joined(optional, " OR ");
        if (all.empty())
            return any;
        // The required part is written twice below, so nested groups would at least double it at
        // each level. Above 1000 bytes the optional operands are dropped instead, which changes
        // the ranking but not which pages match.
        if (any.empty() || all.size() > kLongestRepeatedExpression)
            return all;
        // The optional operands are named only so that they count in the ranking.
        return joined({all, joined({all, any}, " OR ")}, " AND ");
    }
};

class Parser {
public:
    /// Parentheses that open deeper than `deepestNesting` are passed over.
    Parser(std::span<const QueryToken> tokens, const PhraseTranslator& translatePhrase,
           int deepestNesting)
        : _rest(tokens), _translatePhrase(translatePhrase), _deepestNesting(deepestNesting) {}

    Operand query() {
        Operand first = sequence();
        if (!isNext(Kind::Or))
            return first;
        Group alternatives;
        alternatives.add(std::move(first));
        while (take(Kind::Or))
            alternatives.add(sequence());
        // FTS5 cannot express "or anything without b", so "a | -b" searches for a alone.
        alternatives.excluded.clear();
        return alternatives.combined();
    }

private:
    Operand sequence() {
        Group group;
        // Each turn takes at least one token, whatever it is, or this loop would never end.
        while (!isAtSequenceEnd())
            group.add(conjunction());
        return group.combined();
    }

    Operand conjunction() {
        // A lone operand is returned with its role, so that the sign in "+a" still reaches the
        // sequence.
        Operand first = operand();
        if (!isNext(Kind::And))
            return first;
        Group group;
        group.add(std::move(first));
        while (take(Kind::And))
            group.add(operand());
        // Being joined by "and" makes plain operands required: "a & b c" becomes ((a AND b) OR c),
        // and "a & -b" becomes (a NOT b).
        group.required.insert(group.required.end(), group.optional.begin(), group.optional.end());
        group.optional.clear();
        return group.combined();
    }

    Operand operand() {
        const bool isRequired = take(Kind::Require);
        const bool isExcluded = take(Kind::Exclude);
        Operand result = primary();
        // Parentheses may hold only exclusions, and two of them cancel out: "-(-a)" requires a,
        // while "+(-a)" still excludes it.
        const bool wasExcluded = result.role == Operand::Role::Excluded;
        if (isExcluded != wasExcluded)
            result.role = Operand::Role::Excluded;
        else if (isRequired || isExcluded)
            result.role = Operand::Role::Required;
        return result;
    }

    Operand primary() {
        if (isNext(Kind::Term) || isNext(Kind::Phrase)) {
            Operand phrase{_translatePhrase(_rest.front())};
            _rest = _rest.subspan(1);
            return phrase;
        }
        // Outside parentheses a closing one does not end the sequence, so it must be taken here;
        // otherwise sequence() would meet it again forever.
        if (_depth == 0 && take(Kind::Close))
            return {};
        // At the limit the opening parenthesis is taken but not entered, and what follows it joins
        // the enclosing sequence.
        if (!take(Kind::Open) || _depth == _deepestNesting)
            return {};
        ++_depth;
        Operand inner = query();
        --_depth;
        // The closing parenthesis may be absent: "(a b" reads like "(a b)".
        take(Kind::Close);
        return inner;
    }

    bool isAtSequenceEnd() const {
        return _rest.empty() || isNext(Kind::Or) || (_depth > 0 && isNext(Kind::Close));
    }

    bool isNext(Kind kind) const { return !_rest.empty() && _rest.front().kind == kind; }

    bool take(Kind kind) {
        if (!isNext(kind))
            return false;
        _rest = _rest.subspan(1);
        return true;
    }

    std::span<const QueryToken> _rest;
    const PhraseTranslator& _translatePhrase;
    int _deepestNesting;
    int _depth = 0;
};

} // namespace

std::string translateQuery(QStringView query, const PhraseTranslator& translatePhrase) {
    const std::vector<QueryToken> tokens = splitQuery(query);
    // Tokens after the 200th are ignored.
    const auto kept = std::span(tokens).first(std::min(tokens.size(), kMostTokens));
    // Each of the user's parentheses may become several.
    Operand whole;
    // Parses afresh with one level less until at most 30 parentheses are open at once. At level 0
    // the user's parentheses are all passed over, and that result is used as it is.
    for (int nesting = kDeepestNesting; nesting >= 0; --nesting) {
        whole = Parser(kept, translatePhrase, nesting).query();
        if (mostOpenParentheses(whole.expression) <= kMostOpenParentheses)
            break;
    }
    // A query that only excludes, such as "-draft", has nothing to subtract from and gives an
    // empty string, for which bestMatches() returns no matches.
    return whole.role == Operand::Role::Excluded ? std::string() : std::move(whole.expression);
}

} // namespace vandrel::fulltext
