/*
 * Makes a SearchResult from a raw hit: it looks up the book that holds the page, then turns the
 * stored title and abstract into text. The book must come first, as its name selects the character
 * set for decoding. A caller with many hits passes one BookFinder to them all, while the shorter
 * overload makes its own for a single hit.
 */
#include "help/library/model/IndexFormat.h"
#include "help/library/util/HTMLEntities.h"
#include "help/search/BookFinder.h"
#include "help/search/ResultDictionary.h"

#include <vandrel/SearchResult.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vandrel {

namespace {

bool isPrintableAscii(const QByteArray& bytes) {
    // Eight bytes at a time, as every hit asks this of its title and abstract.
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    qsizetype at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, bytes.constData() + at, sizeof chunk);
        // The subtraction sets the high bit of a byte below space: 0x1F - 0x20 gives 0xFF, while
        // 0x20 gives 0. A byte such as 0xC0 also keeps its high bit, so `~chunk` masks it out here
        // and `aboveTilde` catches it. A borrow can start only at a byte below space, so it never
        // spoils a good chunk.
        const std::uint64_t belowSpace = (chunk - kOnes * ' ') & ~chunk & kHighBits;
        // Adding 1 carries from no byte below 0x80, and sets the high bit of 0x7F.
        const std::uint64_t aboveTilde = ((chunk + kOnes) | chunk) & kHighBits;
        if ((belowSpace | aboveTilde) != 0)
            return false;
    }
    // Fewer than eight bytes are left here. An empty array counts as printable and so decodes to
    // an empty text.
    return std::all_of(bytes.begin() + at, bytes.end(),
                       [](char c) { return c >= ' ' && c <= '~'; });
}

/// Nothing when there are no stored bytes, or they are not text in the book's charset.
std::optional<QString> decodeStored(const QVariant& stored, const QString& book,
                                    BookFinder& books) {
    if (!stored.isValid())
        return std::nullopt;
    const QByteArray bytes = stored.toByteArray();
    // Plain ASCII needs no lookup of the book's encoding. A tab or a line break is enough to take
    // the slower way.
    if (isPrintableAscii(bytes))
        return QString::fromLatin1(bytes.constData(), bytes.size());
    return decodeText(bytes, books.encodingOfBook(book));
}

} // namespace

SearchResult::SearchResult(const QUrl& url) : _url(url) {
    BookFinder books;
    _takeBookFrom(books);
}

void SearchResult::_takeBookFrom(BookFinder& books) {
    if (_url.isEmpty())
        return;
    BookFinder::Book book = books.bookHolding(_url);
    _book = std::move(book.title);
    _font = std::move(book.font);
    _icon = std::move(book.icon);
}

std::optional<SearchResult> SearchResult::searchResultWithDictionary(const ResultDictionary& hit) {
    BookFinder books;
    return searchResultWithDictionary(hit, books);
}

std::optional<SearchResult> SearchResult::searchResultWithDictionary(const ResultDictionary& hit,
                                                                     BookFinder& books) {
    if (hit.url.isEmpty())
        return std::nullopt;
    SearchResult result;
    result._url = hit.url;
    result._relevance = hit.score;
    result._indexPath = hit.index;
    result._takeBookFrom(books);

    if (hit.index.endsWith(HELPINDEX_SUFFIX)) {
        result._title = hit.title.toString();
        result._abstract = hit.abstract.toString();
        return result;
    }
    // Trimming comes before the entities are converted, so a blank that is written as an entity is
    // kept. Bytes that do not decode leave the title null, but the hit still counts.
    if (const auto title = decodeStored(hit.title, result._book, books))
        result._title = QBStringCopyConvertingHTMLEntityCharacters(title->trimmed());
    if (const auto abstract = decodeStored(hit.abstract, result._book, books))
        result._abstract = QBStringCopyConvertingHTMLEntityCharacters(*abstract);
    return result;
}

QString SearchResult::description() const {
    QString text = QStringLiteral("{");
    const auto add = [&text](const char* key, const QString& value) {
        // Both values go in at one pass, so a "%1" inside a title is not taken for a placeholder.
        text += QStringLiteral(" %1 = \"%2\";").arg(QLatin1String(key), value);
    };
    add("title", _title);
    if (!_abstract.isNull())
        add("abstract", _abstract);
    if (!_url.isEmpty())
        add("url", _url.toString());
    if (_relevance)
        add("relevance", QString::number(*_relevance));
    if (!_icon.isEmpty())
        add("icon", _icon.toString());
    add("book", _book);
    add("font", _font);
    return text + QStringLiteral(" }");
}

} // namespace vandrel
