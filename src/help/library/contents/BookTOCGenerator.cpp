/*
 * Turns the meta tags in the head of an HTML page into a Chapter, and hands each one over for
 * ordered insertion into the table of contents.
 */
#include "help/library/contents/BookTOCGenerator.h"

#include "help/library/contents/MetaTags.h"
#include "help/library/model/Chapter.h"
#include "help/library/model/HTMLHeadParser.h"
#include "help/library/util/LumendexStringUtilities.h"

#include <cstdlib>

namespace vandrel {
namespace {

/// The low 16 bits of the leading integer; 0 when there is none.
std::int16_t orderOf(const QString& value) {
    // "12b" gives 12, and larger values wrap: 65537 becomes 1, 40000 becomes -25536.
    return static_cast<std::int16_t>(std::strtoll(qUtf8Printable(value.trimmed()), nullptr, 10));
}

} // namespace

BookTOCGenerator::BookTOCGenerator(const QString& startingDirectory,
                                   const QString& propertyListFile) {
    addInitialEntries(startingDirectory, propertyListFile);
}

void BookTOCGenerator::_addEntryBasedOnFile(const QByteArray& page, const QString& path) {
    const HTMLHeadParser head(page, path);
    // A page without this tag still becomes a chapter.
    const QString title = decomposed(head.contentsOfMetaNamed(ORVEX_TITLE).value_or(QString()));
    auto chapter = std::make_unique<Chapter>(title, QUrl::fromLocalFile(path), path);
    if (const auto target = head.contentsOfMetaNamed(ORVEX_TARGET))
        chapter->setTarget(*target);
    // The file's own URL stands only when the tag is absent; a value that yields no URL replaces
    // it with an empty one.
    if (const auto url = head.contentsOfMetaNamed(ORVEX_URL))
        chapter->setURL(urlOfMetaValue(*url).value_or(QUrl()));
    if (const auto order = head.contentsOfMetaNamed(ORVEX_ORDER))
        chapter->setOrder(orderOf(*order));
    // Comes last, since the chapter is given away here with its order already set.
    _addOrderedEntryToTOC(std::move(chapter));
}

} // namespace vandrel
