#include "toolkit/query/vector/ScaleFactorCodec.h"

namespace vandrel {

namespace {

constexpr std::uint32_t MaxCode = 255;

} // namespace

ScaleFactorCodec::ScaleFactorCodec(const Similarity& similarity) : similarity(similarity) {
    // With fewer than two documents there is no range to divide, and every code stands for 1.
    const float range = std::max(similarity.MaxTermScaleFactor() - 1, 0.0f);
    if (range > 0)
        encodeFactor = 1 / range * MaxCode;

    for (std::uint32_t code = 0; code <= MaxCode; ++code)
        decodeTable[code] = range / MaxCode * static_cast<float>(code) + 1;
    for (std::uint32_t df = 0; df < encodeCache.size(); ++df)
        encodeCache[df] = EncodeScaleFactorInternal(df);
}

std::uint8_t ScaleFactorCodec::EncodeScaleFactorInternal(std::uint32_t df) const {
    return std::min(QXRound((similarity.TermScaleFactor(df) - 1) * encodeFactor), MaxCode);
}

} // namespace vandrel
