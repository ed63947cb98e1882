#pragma once

#include "toolkit/corpus/path/RuledPathDoc.h"

namespace vandrel {

/// A page of a book, named by its path below the book's folder. Accents count in its order; case
/// does not.
class RelativePathDoc : public RuledPathDoc<PathRules{.diacritics = os::Diacritics::Distinct,
                                                      .slashInName = false,
                                                      .bytesBreakTies = false,
                                                      .storesFolderApart = false}> {
public:
    using RuledPathDoc::RuledPathDoc;

    std::unique_ptr<QXStorable> DeepCopy() const override {
        return std::make_unique<RelativePathDoc>(*this);
    }
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override {
        return NewRestored<RelativePathDoc>(in);
    }
};

} // namespace vandrel
