#pragma once

#include "toolkit/analysis/QXTerm.h"

namespace vandrel {

/// A term whose bytes are text: the term of the toolkit's own analyses. It is restored as a plain
/// QXTerm.
class StringTerm : public QXTerm {
public:
    using QXTerm::QXTerm;

    std::string_view Text() const { return GetData(); }
    std::uint32_t TextLen() const { return GetDataLength(); }

    std::unique_ptr<QXStorable> DeepCopy() const override {
        return std::make_unique<StringTerm>(Text());
    }
};

} // namespace vandrel
