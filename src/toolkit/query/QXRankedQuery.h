#pragma once

#include "toolkit/corpus/StringDocText.h"
#include "toolkit/query/QXQuery.h"

#include <optional>

namespace vandrel {

/// A query whose text is a string, of which it keeps a copy.
class QXRankedQuery final : public QXQuery {
public:
    QXRankedQuery() = default;
    explicit QXRankedQuery(std::string_view text, std::span<RankedQueryDoc> docs = {}) {
        SetTextQuery(text);
        SetQueryDoc(docs);
    }

    void SetTextQuery(std::string_view text) { queryText.emplace(text); }

private:
    const QXDocText* GetQueryText() const override { return queryText ? &*queryText : nullptr; }

    std::optional<StringDocText> queryText;
};

} // namespace vandrel
