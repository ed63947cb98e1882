#pragma once

#include "platform/desktop/fulltext/Database.h"
#include "platform/desktop/fulltext/FullTextIndex.h"
#include "platform/desktop/fulltext/Stemmer.h"

#include <string>
#include <string_view>
#include <vector>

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
    /// Each word met so far with its stem, which is worked out once. A book has a million words or
    /// more, of some tens of thousands kinds: the table is open addressing over one string of all
    /// their bytes, which is several times faster than a map of strings.
    class Stems {
    public:
        explicit Stems(const fulltext::Stemmer& stemmer) : _stemmer(stemmer) {}

        std::string_view of(std::string_view word);
        /// The words that differ from their stems, in the order of their bytes.
        std::vector<std::pair<std::string_view, std::string_view>> forms() const;

    private:
        struct Slot {
            std::uint32_t word = 0;
            std::uint32_t stem = 0;
            std::uint32_t wordLength = 0;
            std::uint32_t stemLength = 0;
            std::uint32_t hash = 0;
            bool isUsed() const { return wordLength != 0; }
        };

        std::string_view text(std::size_t at, std::size_t length) const {
            return std::string_view(_bytes).substr(at, length);
        }
        bool isSameWord(const Slot& slot, std::string_view word) const;
        void grow();

        const fulltext::Stemmer& _stemmer;
        std::string _bytes;
        std::vector<Slot> _slots = std::vector<Slot>(1024);
        std::size_t _count = 0;
    };

    std::string stemsOf(QStringView text);
    void storeWordForms();

    fulltext::Database _database;
    fulltext::Stemmer _stemmer;
    std::optional<fulltext::Statement> _insertPage;
    std::optional<fulltext::Statement> _insertStems;
    Stems _stems{_stemmer};
    std::int64_t _lastID = 0;
};

} // namespace vandrel
