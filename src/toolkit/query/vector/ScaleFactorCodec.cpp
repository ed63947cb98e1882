#include "toolkit/query/vector/ScaleFactorCodec.h"

namespace vandrel {

namespace {

constexpr std::uint32_t kMaxCode = 255;

} // namespace

ScaleFactorCodec::ScaleFactorCodec(const Similarity& similarity) : similarity(similarity) {
    // With fewer than two documents there is no range to divide, and every code stands for 1.
    const float range = std::max(similarity.MaxTermScaleFactor() - 1, 0.0f);
    if (range > 0)
        encodeFactor = 1 / range * kMaxCode;

    for (std::uint32_t code = 0; code <= kMaxCode; ++code)
        decodeTable[code] = range / kMaxCode * static_cast<float>(code) + 1;
    for (std::uint32_t df = 0; df < encodeCache.size(); ++df)
        encodeCache[df] = EncodeScaleFactorInternal(df);
}

std::uint8_t ScaleFactorCodec::EncodeScaleFactorInternal(std::uint32_t df) const {
    return std::min(QXRound((similarity.TermScaleFactor(df) - 1) * encodeFactor), kMaxCode);
}

} // namespace vandrel
