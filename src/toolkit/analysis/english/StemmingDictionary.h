#pragma once

#include "toolkit/core/QXMemory.h"
#include "toolkit/core/SkipListSets.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace vandrel {

class QXCharStream;

/// Maps listed words to chosen stems.
///
/// A stemming list is a word list in which an entry that begins with the byte 0xB4 names the stem
/// of the words that follow it.
class StemmingDictionary : public QXObject {
public:
    /// Takes the next entry of a stemming list.
    void Add(std::string_view entry);

    /// Makes the first 63 bytes of `stem` the stem of the words that are added next.
    void AddStem(std::string_view stem);

    /// Maps `word` to the current stem, in place of any earlier one. Without a current stem the
    /// word is ignored.
    void AddWord(std::string_view word);

    /// The stem of `word`, valid until the dictionary changes, or nothing when it is not listed.
    std::optional<std::string_view> Stem(std::string_view word) const;

    void LoadFromStream(std::unique_ptr<QXCharStream> stream);

    /// Raises when the file cannot be opened or read.
    void LoadFromFile(const std::filesystem::path& path);

private:
    /// A word and its stem.
    using StringStringPair = MapEntry<QXString, QXString>;
    using StringPairSet = SkipList<StringStringPair, ByKey<std::less<>>>;

    StringPairSet words;
    QXString currentStem;
};

} // namespace vandrel
