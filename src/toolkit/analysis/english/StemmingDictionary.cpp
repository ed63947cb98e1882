/*
 * Reads a stemming list entry by entry. An entry with the marker sets currentStem, and the words
 * after it are mapped to that stem, so the order of entries matters.
 */
#include "toolkit/analysis/english/StemmingDictionary.h"

#include "toolkit/analysis/streams/FileCharStream.h"
#include "toolkit/analysis/tokenizers/WhiteSpaceTokenizer.h"

namespace vandrel {

namespace {

constexpr char kStemMarker = '\xB4';
constexpr std::size_t kMaxStemLength = 63;

} // namespace

void StemmingDictionary::Add(std::string_view entry) {
    if (entry.starts_with(kStemMarker))
        AddStem(entry.substr(1));
    else
        AddWord(entry);
}

// A marker with nothing after it clears the stem, and the words that follow are ignored until the
// next one.
void StemmingDictionary::AddStem(std::string_view stem) {
    currentStem = stem.substr(0, kMaxStemLength);
}

// After the stem "go", the words "went" and "gone" both map to "go".
void StemmingDictionary::AddWord(std::string_view word) {
    if (!currentStem.empty())
        words.Put({QXString(word), currentStem});
}

std::optional<std::string_view> StemmingDictionary::Stem(std::string_view word) const {
    if (const StringStringPair* pair = words.Get(word))
        return pair->value;
    return std::nullopt;
}

void StemmingDictionary::LoadFromStream(std::unique_ptr<QXCharStream> stream) {
    // The marker is negative where char is signed; the cast passes it as 0xB4.
    WhiteSpaceTokenizer entries(std::move(stream), static_cast<std::uint8_t>(kStemMarker));
    while (const auto token = entries.GetNextToken())
        Add(token->GetTerm().GetData());
}

void StemmingDictionary::LoadFromFile(const std::filesystem::path& path) {
    LoadFromStream(std::make_unique<FileCharStream>(path));
}

} // namespace vandrel
