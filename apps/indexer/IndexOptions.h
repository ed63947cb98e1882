#pragma once

#include "toolkit/analysis/library/TKQDAnalysis.h"

#include <QString>

namespace vandrel::indexer {

enum class Format { Helpindex, Idx };

struct IndexOptions {
    Format format = Format::Helpindex;
    /// How the words of an idx file are made.
    FourCharCode analysis = KQDEnglAnalysisType;
    /// The URL of the book's folder on the network; empty when it is not published there.
    QString remoteRoot = {};
    /// What `HelpIndex::networkFilesPreferred` is to answer.
    bool preferNetwork = false;
    /// The most different words that an idx file takes from one page. The toolkit's own limit of
    /// 2000 would leave the end of a long page unsearchable.
    std::uint32_t mostTermsOfPage = 1'000'000;
};

} // namespace vandrel::indexer
