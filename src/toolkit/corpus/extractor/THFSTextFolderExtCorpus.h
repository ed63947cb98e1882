#pragma once

#include "toolkit/corpus/extractor/THFSExtractorCorpus.h"
#include "toolkit/corpus/path/HFSTextFolderCorpus.h"

namespace vandrel {

/// The text files below a folder, read through extractors. Each constructor takes the arbitrator
/// as its last argument.
using THFSTextFolderExtCorpus = TextFolderCorpus<THFSExtractorCorpus>;
using THFSTextFolderExtDoc = HFSTextFolderDoc;
using THFSFolderExtCorpusIterator = HFSFolderCorpusIterator;

} // namespace vandrel
