/*
 * Holds a word set as a tree of letters, with one root for each letter from "a" to "z". The nodes
 * lie in a single vector and refer to each other by index: child leads to the letters that may
 * come next, next to the alternatives at the same place. Adding and looking up walk these chains
 * in the same way, and a node with letter 0 closes a word. Storing writes the words out as text,
 * and reading that back goes through the same path as loading a word list.
 */
#include "toolkit/analysis/LetterTree.h"

#include "toolkit/analysis/Ascii.h"
#include "toolkit/analysis/streams/FileCharStream.h"
#include "toolkit/analysis/streams/StringCharStream.h"
#include "toolkit/analysis/tokenizers/WhiteSpaceTokenizer.h"
#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

namespace vandrel {

namespace {

constexpr std::size_t kMaxStoredWordLength = 255;

// Guards the index into the 26 roots. Case is not folded, so "The" is refused.
bool HasRoot(std::string_view word) {
    return !word.empty() && IsAsciiLower(word.front());
}

} // namespace

LetterTree::LetterTree(QXInputBlock& in) : LetterTree() {
    LoadFromStream(std::make_unique<StringCharStream>(in.ReadString(in.ReadUInt32())));
}

void LetterTree::Add(std::string_view word) {
    if (!HasRoot(word))
        return;
    NodeID& root = roots[word.front() - 'a'];
    if (root == kNone)
        root = NewNode(word.front());

    NodeID node = root;
    // Adding a word twice changes nothing, because each step finds its node.
    for (const char letter : UpToZeroByte(word).substr(1))
        node = FindOrAppend(node, letter);
    FindOrAppend(node, '\0');
}

bool LetterTree::Contains(std::string_view word) const {
    if (!HasRoot(word))
        return false;
    NodeID node = roots[word.front() - 'a'];
    for (std::size_t i = 1; node != kNone; ++i) {
        // The end of the word and a zero byte inside it both look for the closing node. With just
        // "and" stored, "an" reaches "n" but finds no 0 below it and is no member.
        const char letter = i < word.size() ? word[i] : '\0';
        node = Find(node, letter);
        if (letter == '\0')
            return node != kNone;
    }
    return false;
}

void LetterTree::EmptyTree() {
    // Zero is a valid index, so an empty root needs kNone. Both parts are reset together because
    // the roots point into the nodes.
    roots.fill(kNone);
    nodes.clear();
}

void LetterTree::LoadFromStream(std::unique_ptr<QXCharStream> stream) {
    WhiteSpaceTokenizer words(std::move(stream));
    while (const auto token = words.GetNextToken())
        Add(token->GetTerm().GetData());
}

void LetterTree::LoadFromFile(const std::filesystem::path& path) {
    LoadFromStream(std::make_unique<FileCharStream>(path));
}

std::uint32_t LetterTree::StoreSize() const {
    // With "an" and then "and" added, the list is "an and ", 7 bytes, and the size is 11 with the
    // count.
    return static_cast<std::uint32_t>(sizeof(std::uint32_t) + ListWords().size());
}

void LetterTree::Store(QXOutputBlock& out) const {
    const QXString list = ListWords();
    out.WriteUInt32(static_cast<std::uint32_t>(list.size()));
    out.WriteBuffer(list);
}

std::unique_ptr<QXStorable> LetterTree::Restore(QXInputBlock& in) const {
    return std::make_unique<LetterTree>(in);
}

LetterTree::NodeID LetterTree::NewNode(char letter) {
    nodes.push_back({letter});
    return static_cast<NodeID>(nodes.size() - 1);
}

LetterTree::NodeID LetterTree::Find(NodeID parent, char letter) const {
    NodeID node = nodes[parent].child;
    while (node != kNone && nodes[node].letter != letter)
        node = nodes[node].next;
    return node;
}

LetterTree::NodeID LetterTree::FindOrAppend(NodeID parent, char letter) {
    if (const NodeID found = Find(parent, letter); found != kNone)
        return found;
    const NodeID added = NewNode(letter);
    // The pointer is taken after NewNode, since growing the vector may move the nodes.
    NodeID* link = &nodes[parent].child;
    while (*link != kNone)
        link = &nodes[*link].next;
    return *link = added;
}

QXString LetterTree::ListWords() const {
    QXString prefix;
    QXString list;
    for (const NodeID root : roots)
        ListWords(root, prefix, list);
    return list;
}

void LetterTree::ListWords(NodeID chain, QXString& prefix, QXString& list) const {
    // Checked at each depth: a word of 255 letters passes, and the chain below a 256th letter
    // raises. This also bounds the recursion.
    QXRequire(prefix.size() <= kMaxStoredWordLength, "word too long to store", QXAssertionFailure);
    for (NodeID node = chain; node != kNone; node = nodes[node].next) {
        if (nodes[node].letter == '\0') {
            list.append(prefix).push_back(' ');
            continue;
        }
        prefix.push_back(nodes[node].letter);
        ListWords(nodes[node].child, prefix, list);
        // The prefix is shared by the whole walk, so each level leaves it as it found it.
        prefix.pop_back();
    }
}

} // namespace vandrel
