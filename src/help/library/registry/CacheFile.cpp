/*
 * Turns the saved cache dictionary into book records and text encodings, and back again.
 * readIfCurrent() decides by age and version whether a file may be used at all; fromDictionary()
 * checks neither, so it should get only what passed there. Unusable entries are dropped one by
 * one, without failing the whole read.
 */
#include "help/library/registry/CacheFile.h"

#include "help/library/util/LumendexStringUtilities.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/PropertyList.h"

#include <utility>

namespace vandrel {
namespace {

BookRecords booksFrom(const QVariant& value) {
    const std::optional<QVariantMap> table = asDictionary(value);
    const QVariantList items = table ? table->values() : asList(value).value_or(QVariantList());
    BookRecords books;
    for (const QVariant& item : items) {
        // An item that is no dictionary becomes an empty record, which has no title and is dropped
        // below. The key comes from the title in the record; the key in the saved table is not
        // read.
        const auto record = BookRecord::fromDictionary(asDictionary(item).value_or(QVariantMap()));
        if (!record.title.isEmpty())
            books.insert(decomposed(record.title), record);
    }
    return books;
}

std::optional<QList<TextEncoding>> encodingsFrom(const QVariant& value) {
    const std::optional<QVariantList> items = asList(value);
    if (!items)
        return std::nullopt;
    QList<TextEncoding> encodings;
    for (const QVariant& item : *items) {
        // Negative numbers and those above 4294967295 are skipped, since the cast could not keep
        // their value.
        if (const auto number = asInteger(item); number && std::in_range<std::uint32_t>(*number))
            encodings.append(static_cast<TextEncoding>(*number));
    }
    return encodings;
}

} // namespace

std::optional<QVariantMap> CacheFile::readIfCurrent(const QString& path, const QDateTime& written) {
    const std::optional<QDateTime> built = modificationDate(kViewerApplicationPath, Links::Follow);
    // A file exactly as old as the program is stale too: built at 12:00 and written at 12:00 is
    // discarded. If the program's date cannot be read, this test is passed over.
    if (built && written <= *built)
        return std::nullopt;
    std::optional<QVariantMap> dictionary = readPropertyListDictionary(path);
    // A missing version counts as 0, which is below 1, and so the file is refused.
    if (!dictionary ||
        asInteger(dictionary->value(SYSTEM_VERSION_KEY)).value_or(0) < kSystemVersion)
        return std::nullopt;
    return dictionary;
}

CacheFile CacheFile::fromDictionary(const QVariantMap& dictionary) {
    return {booksFrom(dictionary.value(USER_BOOKS_KEY)),
            encodingsFrom(dictionary.value(INSTALLED_ENCODINGS_KEY))};
}

QVariantMap CacheFile::toDictionary() const {
    QVariantMap table;
    for (const BookRecord& record : books)
        table.insert(record.title, record.toDictionary());
    QVariantMap dictionary{{USER_BOOKS_KEY, table},
                           {SYSTEM_VERSION_KEY, qlonglong{kSystemVersion}}};
    // Absent encodings leave the key out, while an empty list is written as one, so the two stay
    // distinct when read back.
    if (encodings) {
        QVariantList numbers;
        for (const TextEncoding encoding : *encodings)
            numbers.append(static_cast<qlonglong>(encoding));
        dictionary.insert(INSTALLED_ENCODINGS_KEY, numbers);
    }
    return dictionary;
}

} // namespace vandrel
