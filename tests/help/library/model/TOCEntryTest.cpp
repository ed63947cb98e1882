/*
 * Checks the values that entries and books compute for themselves: comparison, validity, and the
 * defaults for what was never set.
 */
#include "help/library/model/Chapter.h"
#include "help/library/model/HelpBook.h"
#include "support/Installation.h"

#include <gmock/gmock.h>

#include <QFile>

namespace vandrel::test {
namespace {

const QUrl kPage("file:///Books/Garden/index.html");

TEST(TOCEntry, OrderIgnoresCaseAndEqualityDoesNot) {
    const TOCEntry garden("Garden", kPage);
    // Sorting treats these two as equal although isEqualToTOCEntry() does not, so neither can
    // stand in for the other.
    EXPECT_TRUE(std::is_eq(garden.compare({"garden", kPage})));
    EXPECT_TRUE(std::is_lt(TOCEntry("Atlas", kPage).compare({"garden", kPage})));
    EXPECT_FALSE(garden.isEqualToTOCEntry({"garden", kPage}));
    EXPECT_FALSE(garden.isEqualToTOCEntry({"Garden", QUrl()}));
    // Composed and decomposed accents are the same title, even where case matters.
    EXPECT_TRUE(TOCEntry("Caf\u00E9", kPage).isEqualToTOCEntry({"Cafe\u0301", kPage}));
    EXPECT_TRUE(garden.isValid());
    EXPECT_FALSE(TOCEntry("", kPage).isValid());
}

TEST(HelpBook, ProductIsTheTitlesFirstWordUntilCleared) {
    HelpBook book("Garden Tools Help", kPage);
    EXPECT_EQ(book.kbProductString(), "Garden");
    // Clearing does not bring back the word from the title. A book made with a path, as in the
    // last check, starts without a product.
    book.setKBProductString(std::nullopt);
    EXPECT_EQ(book.kbProductString(), "");
    EXPECT_EQ(HelpBook("Sketchbook", kPage).kbProductString(), "Sketchbook");
    EXPECT_EQ(HelpBook("Garden Tools", kPage, kPage.path()).kbProductString(), "");
}

TEST(HelpBook, UnsetValuesReadAsDefaultsAndEmptyOnesAsEmpty) {
    // Must exist before the default icon is asked for, which is checked to be a real file.
    const Installation installation;
    HelpBook book;
    EXPECT_EQ(book.searchResultsFont(), "Lucida Grande,Helvetica,Arial");
    EXPECT_EQ(book.icon().fileName(), "DefaultIcon.gif");
    EXPECT_TRUE(QFile::exists(book.icon().toLocalFile()));
    // Names under .invalid are reserved and never resolve, so the default leads to no real host.
    EXPECT_TRUE(QUrl(book.kbURLString()).host().endsWith(".invalid"));
    book.setFont("");
    EXPECT_EQ(book.font(), "");
}

} // namespace
} // namespace vandrel::test
