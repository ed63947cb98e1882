#pragma once

#include "help/library/model/IndexFormat.h"
#include "toolkit/analysis/library/TKQDAnalysis.h"
#include "toolkit/storage/QXStorage.h"

#include <optional>

namespace vandrel {

/// The analysis with which an idx file was built.
struct IndexProperties {
    FourCharCode analysisType = 0;
    /// Nothing when a stored name is longer than any tokenizer's.
    std::optional<TokenizerIdentity> tokenizer;

    /// Raises what the storage raises, also when the block is missing.
    static IndexProperties read(QXStorage& storage);
    static void write(QXStorage& storage, FourCharCode analysisType,
                      const TokenizerIdentity& tokenizer);

    /// Whether `available` makes the same terms: the same tokenizer, and no older.
    bool isMetBy(const TokenizerIdentity& available) const;
};

} // namespace vandrel
