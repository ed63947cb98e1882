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
};

} // namespace vandrel::indexer
