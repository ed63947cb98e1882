/*
 * Copies, stores and restores terms as counted strings; StoreSize, Store and Restoring must agree
 * on that one format.
 */
#include "toolkit/analysis/QXTerm.h"

#include "toolkit/storage/CountedString.h"

namespace vandrel {

std::unique_ptr<QXTerm> QXTerm::Adopt(QXString buffer) {
    auto term = std::make_unique<QXTerm>();
    term->data = std::move(buffer);
    return term;
}

// A subclass that does not override this is copied as a plain QXTerm, with the same bytes.
std::unique_ptr<QXStorable> QXTerm::DeepCopy() const {
    return std::make_unique<QXTerm>(GetData());
}

std::uint32_t QXTerm::StoreSize() const {
    return CountedStringSize(data);
}

void QXTerm::Store(QXOutputBlock& out) const {
    CountedStringWrite(data, out);
}

// This term serves as a prototype: its own bytes play no part in the result.
std::unique_ptr<QXStorable> QXTerm::Restore(QXInputBlock& in) const {
    return NewRestored<QXTerm>(in);
}

void QXTerm::Restoring(QXInputBlock& in, const QXStorable& /*prototype*/) {
    data = CountedStringRead(in);
}

} // namespace vandrel
