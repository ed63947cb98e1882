/*
 * Parses into a local tree and word list, and installs both only after the tree has validated, so
 * a failed parse leaves an empty query and not half of one.
 */
#include "toolkit/query/boolean/QXBooleanQuery.h"

#include "toolkit/core/QXException.h"
#include "toolkit/query/boolean/QXParser.h"

namespace vandrel {

bool QXBooleanQuery::Initialize(std::string_view text) {
    if (text.empty())
        return false;
    // The old tree goes before the old words, because its leaves point at them.
    tree = std::make_unique<QXQueryTree>();
    terms = {};

    QXBooleanQueryTermNodeList parsedTerms;
    auto parsed = QXParser(text, *this).Parse(parsedTerms);
    if (!parsed)
        return false;
    try {
        parsed->Validate();
    } catch (const QXException&) {
        QXRaise("invalid boolean query text", QXAccessorInvalidQuery);
    }
    // The list holds its nodes by pointer, so the new leaves stay valid when it moves.
    terms = std::move(parsedTerms);
    tree = std::move(parsed);
    return true;
}

DocID QXBooleanQuery::GetMin() {
    Reset();
    return tree->GetMin();
}

} // namespace vandrel
