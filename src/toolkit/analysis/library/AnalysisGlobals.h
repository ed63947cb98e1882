#pragma once

#include "toolkit/analysis/library/PlugInInterface.h"

#include <cstdint>

namespace vandrel {

// The switches of the library analyses. They are process-wide and unguarded: the toolkit is used
// by one thread at a time.

/// Set by the client, from the script settings, before it selects or uses an analysis.
inline bool JapaneseScriptInstalled = false;
inline bool KoreanScriptInstalled = false;

/// How the analyses reach the plug-in. The client sets them, as a rule to MyIdentifyTokenizer,
/// MyGetNextStem and MyFindSentence (PlugInLibrary.h).
inline IdentifyTokenizerProc* gIdentifyTokenizerProcPtr = nullptr;
inline GetNextStemProc* gGetNextTokenProcPtr = nullptr;
inline FindSentenceProc* gGetNextSentenceProcPtr = nullptr;

/// The last argument of every call of the plug-in: which of its tokenizers is meant.
inline std::uint32_t gIDtoPluginTokenizer = 0;

/// What SetUpAnalysisGlobals() has found the plug-in to offer.
inline bool gPlugInTokenizer = false;
inline bool gPlugInSentencizer = false;

} // namespace vandrel
