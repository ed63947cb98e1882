#pragma once

namespace vandrel {

class QXDoc;
class TermIndex;

/// A document that stands in a query for "more like this", with the index that holds it.
struct RankedQueryDoc {
    const QXDoc* document = nullptr;
    TermIndex* index = nullptr;
};

} // namespace vandrel
