#include "platform/desktop/fulltext/FullTextIndexBuilder.h"

#include "platform/desktop/fulltext/Schema.h"
#include "platform/desktop/fulltext/Words.h"

#include <map>

namespace vandrel {

FullTextIndexBuilder::FullTextIndexBuilder() : _stemmer(_database) {
    _database.execute("PRAGMA journal_mode = OFF; BEGIN");
    for (const char* table : fulltext::kSchema)
        _database.execute(table);
    // Fewer and larger segments: 16 MB of postings gather before each is written.
    _database.execute("INSERT INTO stems(stems, rank) VALUES ('hashsize', 16777216)");
    _insertPage = _database.prepare("INSERT INTO pages VALUES (?, ?, ?, ?)");
    _insertStems = _database.prepare("INSERT INTO stems(rowid, title, body) VALUES (?, ?, ?)");
}

void FullTextIndexBuilder::add(const FullTextDocument& document, QStringView title,
                               QStringView body) {
    const std::int64_t id = ++_lastID;
    _insertPage->with(id, document.path, document.title, document.abstract).step();
    _insertStems->with(id, stemsOf(title), stemsOf(body)).step();
}

QByteArray FullTextIndexBuilder::finish() {
    storeWordForms();
    _database.execute("INSERT INTO stems(stems) VALUES ('optimize'); COMMIT; VACUUM");
    return _database.image();
}

std::string FullTextIndexBuilder::stemsOf(QStringView text) {
    std::string stems;
    stems.reserve(static_cast<std::size_t>(text.size()));
    fulltext::forEachWord(text, [&](const std::string& word) {
        const auto [entry, isNew] = _stemOfWord.try_emplace(word);
        if (isNew)
            entry->second = _stemmer.stem(word);
        stems.append(entry->second).push_back(' ');
    });
    return stems;
}

void FullTextIndexBuilder::storeWordForms() {
    const std::map<std::string_view, std::string_view> inOrder(_stemOfWord.begin(),
                                                               _stemOfWord.end());
    fulltext::Statement insert = _database.prepare("INSERT INTO forms VALUES (?, ?)");
    for (const auto& [word, stem] : inOrder) {
        if (word != stem)
            insert.with(word, stem).step();
    }
}

} // namespace vandrel
