#pragma once

#include "toolkit/analysis/library/PlugInInterface.h"
#include "toolkit/analysis/tokenizers/TokenSource.h"

namespace vandrel {

/// The words that the plug-in makes, asked for through gGetNextTokenProcPtr. A token covers what
/// the plug-in read for it, moved back by the one byte that it is taken to read ahead.
class PlugInTokenizerShell final : public AnalysisTokenSource {
public:
    explicit PlugInTokenizerShell(std::unique_ptr<QXCharStream> stream)
        : AnalysisTokenSource(std::move(stream)) {}

    /// Raises "Plugin Failed" when the plug-in cannot be reached, reports a failure, or claims to
    /// have written more than a buffer holds.
    std::unique_ptr<QXToken> GetNextToken() override;
};

/// What the plug-in is given to call. The stream of the first is a QXCharStream; the second makes
/// a word as the "euro" analysis does, into buffers of kPlugInWordSize bytes.
GetCharProc GetNextDocChar;
BuildRomanWordProc BuildNextEuroTokenForPlugIn;

} // namespace vandrel
