#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Fts5Tokenizer;
struct fts5_tokenizer;

namespace vandrel::fulltext {

class Database;

/// FTS5's English stemmer, for one word at a time. It must not outlive the database that lent it.
class Stemmer {
public:
    explicit Stemmer(Database& database);
    ~Stemmer();
    Stemmer(const Stemmer&) = delete;
    Stemmer& operator=(const Stemmer&) = delete;

    /// `word` is one of those that forEachWord() gives.
    std::string stem(std::string_view word) const;

private:
    std::unique_ptr<fts5_tokenizer> _methods;
    Fts5Tokenizer* _tokenizer = nullptr;
};

} // namespace vandrel::fulltext
