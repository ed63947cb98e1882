/*
 * Builds the index in one transaction and returns its bytes. The constructor makes the tables,
 * add() stores a page and its stemmed text under one ID, and finish() writes the word forms,
 * commits and compacts. Stems remembers the words it has met, so a repeated word is not stemmed
 * again, and what it has gathered by the end fills the forms table.
 */
#include "platform/desktop/fulltext/FullTextIndexBuilder.h"

#include "platform/desktop/fulltext/Schema.h"
#include "platform/desktop/fulltext/Words.h"

#include <algorithm>
#include <limits>

namespace vandrel {

FullTextIndexBuilder::FullTextIndexBuilder() : _stemmer(_database) {
    // The journal mode cannot change inside a transaction, so it is set before BEGIN. Without a
    // journal, a failed build cannot be rolled back.
    _database.execute("PRAGMA journal_mode = OFF; BEGIN");
    for (const char* table : fulltext::kSchema)
        _database.execute(table);
    // Fewer and larger segments: 16 MB of postings gather before each is written.
    _database.execute("INSERT INTO stems(stems, rank) VALUES ('hashsize', 16777216)");
    // Preparing needs the tables to exist, so these statements are optional members that are
    // filled only here.
    _insertPage = _database.prepare("INSERT INTO pages VALUES (?, ?, ?, ?)");
    _insertStems = _database.prepare("INSERT INTO stems(rowid, title, body) VALUES (?, ?, ?)");
}

void FullTextIndexBuilder::add(const FullTextDocument& document, QStringView title,
                               QStringView body) {
    // IDs start at 1. Both tables take the same one, so the rowid of a match leads to its page.
    const std::int64_t id = ++_lastID;
    // The title in the document is only stored; the separate `title` is what a search can find.
    _insertPage->with(id, document.path, document.title, document.abstract).step();
    _insertStems->with(id, stemsOf(title), stemsOf(body)).step();
}

QByteArray FullTextIndexBuilder::finish() {
    storeWordForms();
    // VACUUM fails inside a transaction, so COMMIT must come before it.
    _database.execute("INSERT INTO stems(stems) VALUES ('optimize'); COMMIT; VACUUM");
    return _database.image();
}

std::string FullTextIndexBuilder::stemsOf(QStringView text) {
    std::string stems;
    stems.reserve(static_cast<std::size_t>(text.size()));
    // Each word leaves one stem in its place, so words that are neighbours in the text stay
    // neighbours for a phrase search.
    fulltext::forEachWord(
        text, [&](const std::string& word) { stems.append(_stems.of(word)).push_back(' '); });
    return stems;
}

void FullTextIndexBuilder::storeWordForms() {
    fulltext::Statement insert = _database.prepare("INSERT INTO forms VALUES (?, ?)");
    for (const auto& [word, stem] : _stems.forms())
        insert.with(word, stem).step();
}

namespace {

/// FNV-1a, which for words of a few letters costs a fraction of a general hash.
std::uint32_t hashOf(std::string_view word) {
    std::uint32_t hash = 2166136261U;
    // Where char is signed, a byte above 127 would be sign-extended without the cast and alter the
    // upper bits of the hash.
    for (const char c : word)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    return hash;
}

} // namespace

// Finds the slot of the word or fills a free one. The word must not be empty, as a length of 0
// marks a free slot. The result points into _bytes and holds only until another new word is added.
std::string_view FullTextIndexBuilder::Stems::of(std::string_view word) {
    const std::uint32_t hash = hashOf(word);
    // The size is a power of two, so the mask acts as a remainder: among 1024 slots, hash 5000
    // starts at 5000 - 4096 = 904. At least half of the slots are free, so the probing ends.
    std::size_t place = hash & (_slots.size() - 1);
    for (;; place = (place + 1) & (_slots.size() - 1)) {
        const Slot& slot = _slots[place];
        if (!slot.isUsed())
            break;
        if (slot.hash == hash && isSameWord(slot, word))
            return text(slot.stem, slot.stemLength);
    }
    const std::string stem = _stemmer.stem(word);
    // The slots are small, so that more of them stay in the caches.
    if (_bytes.size() + word.size() + stem.size() > std::numeric_limits<std::uint32_t>::max())
        throw fulltext::DatabaseError("a book has more than 4 GiB of different words");
    Slot& slot = _slots[place];
    slot.hash = hash;
    slot.word = static_cast<std::uint32_t>(_bytes.size());
    slot.wordLength = static_cast<std::uint32_t>(word.size());
    _bytes.append(word);
    slot.stem = slot.word;
    // A stem equal to its word shares the bytes, and forms() recognises that by the equal offsets.
    // Otherwise it follows the word: "configuration" at 100 takes 13 bytes, so "configur" starts
    // at 113.
    if (stem != word) {
        slot.stem = static_cast<std::uint32_t>(_bytes.size());
        _bytes.append(stem);
    }
    slot.stemLength = static_cast<std::uint32_t>(stem.size());
    // Taken before grow(), which replaces the slots and leaves `slot` dangling but does not touch
    // the bytes.
    const std::string_view found = text(slot.stem, slot.stemLength);
    // With 1024 slots the 513th word gives 1026 > 1024 and doubles the table.
    if (++_count * 2 > _slots.size())
        grow();
    return found;
}

bool FullTextIndexBuilder::Stems::isSameWord(const Slot& slot, std::string_view word) const {
    if (slot.wordLength != word.size())
        return false;
    // Words are short: a loop costs less than a call to memcmp.
    const char* bytes = _bytes.data() + slot.word;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (bytes[i] != word[i])
            return false;
    }
    return true;
}

void FullTextIndexBuilder::Stems::grow() {
    std::vector<Slot> old(_slots.size() * 2);
    old.swap(_slots);
    for (const Slot& slot : old) {
        if (!slot.isUsed())
            continue;
        // The stored hash saves reading the word again. All words in the table differ, so the
        // first free slot will do without a comparison.
        std::size_t place = slot.hash & (_slots.size() - 1);
        while (_slots[place].isUsed())
            place = (place + 1) & (_slots.size() - 1);
        _slots[place] = slot;
    }
}

std::vector<std::pair<std::string_view, std::string_view>>
FullTextIndexBuilder::Stems::forms() const {
    std::vector<std::pair<std::string_view, std::string_view>> forms;
    for (const Slot& slot : _slots) {
        if (slot.isUsed() && slot.stem != slot.word)
            forms.emplace_back(text(slot.word, slot.wordLength), text(slot.stem, slot.stemLength));
    }
    std::sort(forms.begin(), forms.end());
    return forms;
}

} // namespace vandrel
