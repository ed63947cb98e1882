#pragma once

#include "platform/desktop/fulltext/Database.h"
#include "platform/desktop/fulltext/FullTextIndex.h"
#include "platform/desktop/fulltext/Stemmer.h"

#include <string>
#include <unordered_map>

namespace vandrel {

/// Makes the bytes that FullTextIndex opens. Failures are raised as fulltext::DatabaseError.
class FullTextIndexBuilder {
public:
    FullTextIndexBuilder();

    /// Adds a document under a path that no other has. It is found by the words of `title`
    /// and `body`.
    void add(const FullTextDocument& document, QStringView title, QStringView body);

    /// The finished index; nothing can be added afterwards.
    QByteArray finish();

private:
    std::string stemsOf(QStringView text);
    void storeWordForms();

    fulltext::Database _database;
    fulltext::Stemmer _stemmer;
    std::optional<fulltext::Statement> _insertPage;
    std::optional<fulltext::Statement> _insertStems;
    std::unordered_map<std::string, std::string> _stemOfWord;
    std::int64_t _lastID = 0;
};

} // namespace vandrel
