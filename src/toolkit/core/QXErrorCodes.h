#pragma once

#include "toolkit/core/FourCharCode.h"

namespace vandrel {

/// What a QXException says went wrong: one of the codes below or, for a few failures of a corpus,
/// the platform's negative error number or 0.
using QXErrorCode = std::int32_t;

/// Memory ran out, or an invariant does not hold.
inline constexpr QXErrorCode QXAssertionFailure = FourChars("KRVA");

// Store streams
inline constexpr QXErrorCode StoreError = FourChars("KSEr");
inline constexpr QXErrorCode StoreFull = FourChars("KSFu");
inline constexpr QXErrorCode StorePastBlockEnd = FourChars("KSPB");
inline constexpr QXErrorCode StorePastEOF = FourChars("KSEo");

// Storage and ordered sets
inline constexpr QXErrorCode StorageInvalid = FourChars("KSIV");
inline constexpr QXErrorCode StorageNotInitialized = FourChars("KSNI");
inline constexpr QXErrorCode StorageNotOpen = FourChars("KSNO");
inline constexpr QXErrorCode StorageAlreadyOpen = FourChars("KSAO");
inline constexpr QXErrorCode StorageFull = FourChars("KSDF");
inline constexpr QXErrorCode StorageNotWritable = FourChars("KSNW");
inline constexpr QXErrorCode StorageBlockIDInvalid = FourChars("KSBI");
inline constexpr QXErrorCode StorageBlockNameAllocated = FourChars("KSNT");
inline constexpr QXErrorCode OrderedStorableSetEntryTooBig = FourChars("KSBE");

// Corpora
inline constexpr QXErrorCode CorpusIteratorOutOfOrder = FourChars("KCIO");
inline constexpr QXErrorCode InvalidDocument = FourChars("KCID");
inline constexpr QXErrorCode HFSError = FourChars("KCHE");
inline constexpr QXErrorCode HFSVolumeNotFound = FourChars("KCHV");

// Text analysis
inline constexpr QXErrorCode TextSpanUnavailable = FourChars("KTSU");
inline constexpr QXErrorCode AnalysisSpanUnavailable = FourChars("KASU");
inline constexpr QXErrorCode NoInputTokenizer = FourChars("KTNI");
inline constexpr QXErrorCode UserCanceled = FourChars("ixcl"); ///< Carried by a KQDException.

// Indexes
inline constexpr QXErrorCode IndexInvalid = FourChars("KIIV");
inline constexpr QXErrorCode IndexNotInitialized = FourChars("KINI");
inline constexpr QXErrorCode IndexNotOpen = FourChars("KINO");
inline constexpr QXErrorCode IndexAlreadyOpen = FourChars("KIAO");
inline constexpr QXErrorCode IndexDocAlreadyIndexed = FourChars("KIAI");
inline constexpr QXErrorCode IndexDocNotIndexed = FourChars("KIDN");
inline constexpr QXErrorCode InvalidDocID = FourChars("KIID");
inline constexpr QXErrorCode InvalidTermID = FourChars("KIIT");

// Queries
inline constexpr QXErrorCode QXAccessorAlreadyInitialized = FourChars("KAAI");
inline constexpr QXErrorCode QXAccessorNotInitialized = FourChars("KANI");
inline constexpr QXErrorCode QXAccessorInitInvalid = FourChars("KAIV");
inline constexpr QXErrorCode QXAccessorUpdateInvalid = FourChars("KAUI");
inline constexpr QXErrorCode QXAccessorInvalidQuery = FourChars("KAIQ");
/// A boolean query of more words and operators than the parser holds.
inline constexpr QXErrorCode QXQueryTooLong = FourChars("KQTL");
inline constexpr QXErrorCode QXRouterAlreadyInitialized = FourChars("KRAI");
inline constexpr QXErrorCode QXRouterNotInitialized = FourChars("KRNI");
inline constexpr QXErrorCode QXRouterNoClusters = FourChars("KRNC");
inline constexpr QXErrorCode OutOfRangeSentenceNumber = FourChars("ABSE");

} // namespace vandrel
