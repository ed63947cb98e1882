// A property list or an archive, and the registry's cache as it is read from one.

#include "Target.h"
#include "help/library/registry/CacheFile.h"
#include "platform/desktop/Archive.h"
#include "platform/desktop/PropertyList.h"

namespace vandrel::fuzz {
namespace {

// Reads one input both as a property list and as an archive, and passes each result on as the
// registry's cache. PropertyListTarget::run does the parsing, and readAsCache then converts the
// books and uses the encodings that came out. This function supplies a well-formed cache, which
// seeds() writes in both formats so that inputs can start from the real layout.
QVariantMap cacheOfOneBook() {
    const BookRecord book{.title = "Café",
                          .path = "/Book/index.html",
                          .startPage = "http://example.invalid/",
                          .searchResultsFont = "Sans",
                          .iconPath = "/Book/icon.gif",
                          .kbURL = "http://example.invalid/?q=query",
                          .kbProduct = "Mail",
                          .kbVersion = "1",
                          .indices = QStringList{"/Book/Book idx"}};
    return CacheFile{{{book.title, book}}, QList{TextEncoding::Western}}.toDictionary();
}

void readAsCache(const QVariantMap& dictionary) {
    const CacheFile cache = CacheFile::fromDictionary(dictionary);
    for (const BookRecord& book : cache.books)
        book.toBook();
    // A missing list counts as an empty one. The text is fixed because only the encoding comes
    // from the input.
    for (const TextEncoding encoding : cache.encodings.value_or(QList<TextEncoding>()))
        decodeText("text", encoding);
}

class PropertyListTarget final : public Target {
public:
    QByteArrayList seeds() override {
        const QVariantMap everyKind{
            {"list", QVariantList{-7LL, 0.5, true, false, "<&>", QByteArray("bytes")}},
            {"date", QDateTime::fromSecsSinceEpoch(1'000'000'000, Qt::UTC)}};
        QByteArrayList seeds = resourceFiles("*.plist");
        // Two dictionaries, each in both formats, add four seeds to the resource files.
        for (const QVariantMap& dictionary : {everyKind, cacheOfOneBook()})
            seeds << serializePropertyList(dictionary) << archiveDictionary(dictionary);
        return seeds << "<!DOCTYPE plist [<!ENTITY a 'b'>]><plist><string>&a;</string></plist>";
    }

    void run(std::string_view input) override {
        const QVariant value = parsePropertyList(bytesOf(input)).value;
        // Bytes that are no property list are a normal outcome. For the rest, only a valid second
        // reading is asked for, not an equal value.
        if (value.isValid()) {
            require(parsePropertyList(serializePropertyList(value)).value.isValid(),
                    "what was read can be written and read again");
        }
        // A value that is not a dictionary becomes an empty map, so reading a cache without
        // entries is covered too.
        readAsCache(asDictionary(value).value_or(QVariantMap()));
        readAsCache(unarchiveDictionary(bytesOf(input)).value_or(QVariantMap()));
    }
};

} // namespace

std::unique_ptr<Target> makePropertyListTarget() {
    return std::make_unique<PropertyListTarget>();
}

} // namespace vandrel::fuzz
