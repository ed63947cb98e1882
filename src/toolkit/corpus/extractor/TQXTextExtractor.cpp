/*
 * Copies extractors, and makes the default one for an arbitrator that has no preference.
 */
#include "toolkit/corpus/extractor/TQXTextExtractor.h"

namespace vandrel {

std::unique_ptr<TQXTextExtractor> TQXTextExtractor::DeepCopy() const {
    auto copy = std::make_unique<TQXTextExtractor>();
    copy->DeepCopying(*this);
    return copy;
}

void TQXTextExtractor::DeepCopying(const TQXTextExtractor& source) {
    kind = source.kind;
    // The accessor is copied too, as each extractor owns its own. A source without one gives a
    // copy without one.
    accessor = source.accessor ? source.accessor->DeepCopy() : nullptr;
}

std::unique_ptr<TQXTextExtractor>
TQXTextExtractorArbitrator::GetNewTextExtractor(std::string_view /*mimeType*/,
                                                std::unique_ptr<TQXDocAccessor>& accessor) {
    return std::make_unique<TQXTextExtractor>(std::move(accessor), kDefaultExtractorKind);
}

} // namespace vandrel
