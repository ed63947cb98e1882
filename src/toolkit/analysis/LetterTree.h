#pragma once

#include "toolkit/core/QXMemory.h"
#include "toolkit/storage/QXStorable.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace vandrel {

class QXCharStream;

/// A set of words that begin with "a" to "z": stop words, abbreviations. A word ends at its first
/// zero byte.
///
/// Stored as a 32-bit byte count and the words, each followed by a space.
class LetterTree : public QXStorable {
public:
    LetterTree() { EmptyTree(); }

    /// Reads a stored tree, whose words are taken as those of a word list.
    explicit LetterTree(QXInputBlock& in);

    /// Ignores a word that does not begin with "a" to "z".
    void Add(std::string_view word);
    bool Contains(std::string_view word) const;
    void EmptyTree();

    /// Adds the words of a list, as WhiteSpaceTokenizer reads them.
    void LoadFromStream(std::unique_ptr<QXCharStream> stream);

    /// Raises when the file cannot be opened or read.
    void LoadFromFile(const std::filesystem::path& path);

    /// A tree cannot be copied this way: the result is null.
    std::unique_ptr<QXStorable> DeepCopy() const override { return nullptr; }

    /// Both raise when the tree holds a word of more than 255 bytes.
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;

    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;

private:
    using NodeID = std::uint32_t;
    static constexpr NodeID kNone = UINT32_MAX;

    /// One of the bytes that may follow a prefix; the letter 0 says that the prefix is a word.
    struct LetterNodeChain {
        char letter = 0;
        NodeID child = kNone;
        NodeID next = kNone;
    };

    NodeID Find(NodeID parent, char letter) const;
    NodeID NewNode(char letter);
    NodeID FindOrAppend(NodeID parent, char letter);
    QXString ListWords() const;
    void ListWords(NodeID chain, QXString& prefix, QXString& list) const;

    /// The nodes of the first letters.
    std::array<NodeID, 26> roots{};
    QXVector<LetterNodeChain> nodes;
};

} // namespace vandrel
