#pragma once

#include "toolkit/analysis/QXAnalysis.h"

#include <cstdint>
#include <string>

namespace vandrel {

inline constexpr FourCharCode KQDEnglAnalysisType = FourChars("engl");
inline constexpr FourCharCode KQDEuroAnalysisType = FourChars("euro");
inline constexpr FourCharCode KQDJapaneseAnalysisType = FourChars("japa");
inline constexpr FourCharCode KQDKoreanAnalysisType = FourChars("kore");
inline constexpr FourCharCode KQDJKAnalysisType = FourChars("jako");
inline constexpr FourCharCode KQDPKAnalysisType = FourChars("pjko");
inline constexpr FourCharCode KQDPlugInAnalysisType = FourChars("plug");
inline constexpr FourCharCode KQDSimpleAnalysisType = FourChars("smpl");

/// Which tokenizer made an index's terms. It is stored with the index.
struct TokenizerIdentity {
    std::string vendor;
    std::string name;
    std::uint32_t version = 0;

    bool operator==(const TokenizerIdentity&) const = default;
};

/// The base of the library analyses (KQDAnalyses.h), with which help books are indexed and
/// searched. Their terms are TKQDTerms.
class TKQDAnalysis : public QXAnalysis {
public:
    /// The type that suits this machine, by its script flags and its plug-in (AnalysisGlobals.h).
    /// Tries to load the plug-in when that has not succeeded yet.
    static FourCharCode SelectAnalysisType();

    std::unique_ptr<QXTerm> GetProtoTerm() const override;

    virtual TokenizerIdentity IdentifyTokenizer() const { return {}; }

    /// Makes the "euro" analysis keep words like "x1y", in which letters and digits alternate.
    void SetFilterOff(bool off) { filterOff = off; }
    bool IsFilterOff() const { return filterOff; }

protected:
    using QXAnalysis::QXAnalysis;

private:
    bool filterOff = false;
};

} // namespace vandrel
