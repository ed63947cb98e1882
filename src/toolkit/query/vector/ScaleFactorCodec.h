#pragma once

#include "toolkit/query/Similarity.h"

namespace vandrel {

/// Fits a term's scale into a byte, in even steps from 1, for a term that every document holds, to
/// the scale of a term that only one holds.
class ScaleFactorCodec {
public:
    /// `similarity` must outlive the codec.
    explicit ScaleFactorCodec(const Similarity& similarity);

    /// The code of a term that `df` documents hold; 0 when those are more than there are.
    std::uint8_t EncodeScaleFactor(std::uint32_t df) const {
        return df < encodeCache.size() ? encodeCache[df] : EncodeScaleFactorInternal(df);
    }
    float Decode(std::uint8_t code) const { return decodeTable[code]; }

private:
    std::uint8_t EncodeScaleFactorInternal(std::uint32_t df) const;

    const Similarity& similarity;
    std::array<float, 256> decodeTable{};
    std::array<std::uint8_t, 100> encodeCache{};
    float encodeFactor = 0;
};

} // namespace vandrel
