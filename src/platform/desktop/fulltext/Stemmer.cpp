/*
 * Borrows SQLite's porter tokenizer, stacked on ascii, and runs it on a single word, taking the
 * token that it hands back as the stem.
 */
#include "platform/desktop/fulltext/Stemmer.h"

#include "platform/desktop/fulltext/Database.h"

#include <sqlite3.h>

namespace vandrel::fulltext {

namespace {

int keepToken(void* stem, int /*flags*/, const char* token, int length, int /*start*/,
              int /*end*/) {
    static_cast<std::string*>(stem)->assign(token, static_cast<std::size_t>(length));
    return SQLITE_OK;
}

} // namespace

Stemmer::Stemmer(Database& database) : _methods(std::make_unique<fts5_tokenizer>()) {
    fts5_api& api = database.fts5();
    void* context = nullptr;
    check(api.xFindTokenizer(&api, "porter", &context, _methods.get()));
    const char* underlyingTokenizer = "ascii";
    check(_methods->xCreate(context, &underlyingTokenizer, 1, &_tokenizer));
}

Stemmer::~Stemmer() {
    _methods->xDelete(_tokenizer);
}

std::string Stemmer::stem(std::string_view word) const {
    // Starting from the word itself means that it comes back unchanged when the tokenizer gives no
    // token. Since keepToken() overwrites, the last of several tokens would win.
    std::string stem(word);
    check(_methods->xTokenize(_tokenizer, &stem, FTS5_TOKENIZE_DOCUMENT, word.data(),
                              static_cast<int>(word.size()), keepToken));
    return stem;
}

} // namespace vandrel::fulltext
