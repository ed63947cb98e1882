#pragma once

#include "toolkit/core/FourCharCode.h"

namespace vandrel {

/// Result codes for an index whose analysis needs what this machine lacks.
inline constexpr std::int16_t kKoreanNotAvailable = -8001;
inline constexpr std::int16_t kJapaneseNotAvailable = -8002;
inline constexpr std::int16_t kPlugInNotAvailable = -8003;

struct AnalysisChoice {
    FourCharCode type;
    /// 0, or one of the codes above.
    std::int16_t resultCode = 0;

    bool operator==(const AnalysisChoice&) const = default;
};

/// The nearest that a machine of `machineType` has to the analysis that an index was built with.
AnalysisChoice chooseAnalysis(FourCharCode storedType, FourCharCode machineType);

/// Tells the library analyses which scripts are enabled and how to reach the tokenizer plug-in.
void prepareLibraryAnalyses();

} // namespace vandrel
