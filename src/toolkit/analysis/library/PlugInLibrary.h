#pragma once

#include "toolkit/analysis/library/PlugInInterface.h"

namespace vandrel {

/// Loads the plug-in "JapaneseTokenizer" from the find-support folder, unless it is loaded; it
/// then stays for the life of the process. False when that fails, and the next call tries again.
bool AddJapaneseTokenizerLibrary();

/// The address of the plug-in's symbol `name`; null without a plug-in or without the symbol.
void* LookupSymbol(const char* name);

/// The same, but a null result is reported on the standard error stream.
void* LookupOrNullSymbol(const char* name);

/// Sets gPlugInTokenizer and gPlugInSentencizer when the plug-in offers what they stand for.
void SetUpAnalysisGlobals();

/// These pass their arguments on to the plug-in's entry points, which they look up on first use.
/// They raise "Plugin Failed" when the entry point is not there.
IdentifyTokenizerProc MyIdentifyTokenizer;
GetNextStemProc MyGetNextStem;
FindSentenceProc MyFindSentence;

/// Raises "Plugin Failed", with code 0.
[[noreturn]] void RaisePlugInFailed();

} // namespace vandrel
