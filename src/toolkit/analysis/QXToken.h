#pragma once

#include "toolkit/analysis/QXTerm.h"
#include "toolkit/core/QXObject.h"

#include <cstdint>
#include <memory>

namespace vandrel {

/// A term together with the place of its word in the text, in byte offsets. Each tokenizer says
/// where its tokens end.
class QXToken : public QXObject {
public:
    QXToken(std::unique_ptr<QXTerm> term, std::uint32_t start, std::uint32_t end)
        : term(std::move(term)), start(start), end(end) {}

    QXTerm& GetTerm() { return *term; }
    const QXTerm& GetTerm() const { return *term; }
    void SetTerm(std::unique_ptr<QXTerm> newTerm) { term = std::move(newTerm); }

    /// Hands the term over; the token has none afterwards.
    std::unique_ptr<QXTerm> TakeTerm() { return std::move(term); }

    std::uint32_t GetStartPosition() const { return start; }
    std::uint32_t GetEndPosition() const { return end; }

private:
    std::unique_ptr<QXTerm> term;
    std::uint32_t start;
    std::uint32_t end;
};

} // namespace vandrel
