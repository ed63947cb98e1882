#pragma once

#include "toolkit/query/QXQuery.h"

namespace vandrel {

/// A query whose text is a document's, which must outlive Initialize() and is read through copies.
class QXDocTextQuery final : public QXQuery {
public:
    QXDocTextQuery() = default;
    explicit QXDocTextQuery(const QXDocText& text, std::span<RankedQueryDoc> docs = {}) {
        SetDocTextQuery(text);
        SetQueryDoc(docs);
    }

    void SetDocTextQuery(const QXDocText& text) { docText = &text; }

private:
    const QXDocText* GetQueryText() const override { return docText; }

    const QXDocText* docText = nullptr;
};

} // namespace vandrel
