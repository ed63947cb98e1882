/*
 * Matches the analysis stored in an index to what the machine has, and sets the globals that the
 * library analyses use. chooseAnalysis() depends on its two arguments alone, while
 * prepareLibraryAnalyses() writes shared variables.
 */
#include "help/library/model/AnalysisChoice.h"

#include "platform/os/Script.h"
#include "toolkit/analysis/library/AnalysisGlobals.h"
#include "toolkit/analysis/library/PlugInLibrary.h"
#include "toolkit/analysis/library/TKQDAnalysis.h"

namespace vandrel {

AnalysisChoice chooseAnalysis(FourCharCode storedType, FourCharCode machineType) {
    const auto machineIs = [machineType](auto... types) { return ((machineType == types) || ...); };
    // Keeps the stored type with code 0, or falls back to the Euro analysis with the given code.
    const auto ownOrEuro = [storedType](bool isAvailable, std::int16_t otherwise) {
        return isAvailable ? AnalysisChoice{storedType}
                           : AnalysisChoice{KQDEuroAnalysisType, otherwise};
    };
    const bool hasBothScripts = machineIs(KQDJKAnalysisType, KQDPKAnalysisType);

    switch (storedType) {
    // A KQDJK machine gets the Korean analysis here and a Japanese one the Euro analysis. The
    // result code stays 0 even for that fallback.
    case KQDPKAnalysisType:
        if (machineIs(KQDPKAnalysisType, KQDPlugInAnalysisType))
            return {machineType};
        return {machineIs(KQDKoreanAnalysisType, KQDJKAnalysisType) ? KQDKoreanAnalysisType
                                                                    : KQDEuroAnalysisType};
    case KQDJKAnalysisType:
        // The machine's type wins over the stored one: on a Japanese machine the answer is
        // Japanese.
        return {machineIs(KQDJKAnalysisType, KQDJapaneseAnalysisType, KQDKoreanAnalysisType)
                    ? machineType
                    : KQDEuroAnalysisType};
    case KQDPlugInAnalysisType:
        return ownOrEuro(machineIs(storedType, KQDPKAnalysisType), kPlugInNotAvailable);
    case KQDJapaneseAnalysisType:
        return ownOrEuro(machineIs(storedType) || hasBothScripts, kJapaneseNotAvailable);
    case KQDKoreanAnalysisType:
        return ownOrEuro(machineIs(storedType) || hasBothScripts, kKoreanNotAvailable);
    // Other types come back unchanged, whatever the machine has.
    default:
        return {storedType};
    }
}

void prepareLibraryAnalyses() {
    JapaneseScriptInstalled = os::IsScriptEnabled(os::Script::Japanese);
    KoreanScriptInstalled = os::IsScriptEnabled(os::Script::Korean);
    gIdentifyTokenizerProcPtr = MyIdentifyTokenizer;
    gGetNextTokenProcPtr = MyGetNextStem;
    gGetNextSentenceProcPtr = MyFindSentence;
}

} // namespace vandrel
