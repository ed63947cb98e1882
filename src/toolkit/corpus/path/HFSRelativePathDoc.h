#pragma once

#include "toolkit/corpus/path/RuledPathDoc.h"

namespace vandrel {

/// The document of an HFSRelativePathCorpus. A "/" of its path stands for a ":" of a name. Neither
/// case nor accents count in its order, except between paths that differ in nothing else: those
/// name two files, and come in the order of their bytes after the date.
class HFSRelativePathDoc : public RuledPathDoc<PathRules{.diacritics = os::Diacritics::Ignored,
                                                         .slashInName = true,
                                                         .bytesBreakTies = true,
                                                         .storesFolderApart = true}> {
public:
    using RuledPathDoc::RuledPathDoc;

    std::uint32_t GetPathLength() const {
        return static_cast<std::uint32_t>(GetRelativePath().size());
    }

    std::unique_ptr<QXStorable> DeepCopy() const override {
        return std::make_unique<HFSRelativePathDoc>(*this);
    }
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override {
        return NewRestored<HFSRelativePathDoc>(in);
    }
};

} // namespace vandrel
