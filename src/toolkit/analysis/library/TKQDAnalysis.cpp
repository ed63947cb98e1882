/*
 * Chooses the index type from the two script flags and the plug-in, and supplies the empty
 * TKQDTerm that serves as prototype.
 */
#include "toolkit/analysis/library/TKQDAnalysis.h"

#include "toolkit/analysis/library/AnalysisGlobals.h"
#include "toolkit/analysis/library/PlugInLibrary.h"
#include "toolkit/analysis/library/TKQDTerm.h"

namespace vandrel {

FourCharCode TKQDAnalysis::SelectAnalysisType() {
    // The plug-in may be loaded here, so gPlugInTokenizer is tested only afterwards.
    SetUpAnalysisGlobals();
    if (!JapaneseScriptInstalled)
        return KoreanScriptInstalled ? KQDKoreanAnalysisType : KQDEuroAnalysisType;
    if (gPlugInTokenizer)
        return KoreanScriptInstalled ? KQDPKAnalysisType : KQDPlugInAnalysisType;
    return KoreanScriptInstalled ? KQDJKAnalysisType : KQDJapaneseAnalysisType;
}

std::unique_ptr<QXTerm> TKQDAnalysis::GetProtoTerm() const {
    return std::make_unique<TKQDTerm>();
}

} // namespace vandrel
