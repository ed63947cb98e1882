/*
 * Searches idx files directly through their shared controller, with files that are moved, damaged,
 * edited or copied many times. The controller keeps an accessor between searches, so tests that
 * change a file in place or switch a script call deleteAccessor before they search again. A
 * recurring rule is that one file that cannot be used costs its own hits and not those of the
 * others. The last test needs no files and checks the choice of an analysis as a table.
 */
#include "help/search/idx/IdxSearchController.h"

#include "help/library/model/AnalysisChoice.h"
#include "help/library/model/IdxFormat.h"
#include "help/search/SearchTest.h"
#include "help/search/idx/IdxFileSet.h"
#include "toolkit/analysis/library/KQDAnalyses.h"
#include "toolkit/html/AnchorObj.h"

#include <QDir>

namespace vandrel::test {
namespace {

class IdxSearch : public SearchTest {
protected:
    /// The index of a book whose page "<title>.html" holds the word and the anchor "shared".
    static QString indexOfOnePage(const QString& title) {
        const FixtureBook book = makeBook(title);
        book.addPage(title + ".html", "Page", "<a name=shared></a>shared");
        return index(book, Format::Idx);
    }

    // Lets a test alter an index that is already written. The edit runs on the opened storage, and
    // its changes are committed before the file is searched.
    static void change(const QString& file, const std::function<void(QXStorage&)>& edit) {
        const auto storage = MakeHFSStorage(file.toStdString());
        storage->Open(true);
        edit(*storage);
        storage->Commit();
    }

    QStringList search(const QString& text, const QStringList& files, int maxHits = 25) {
        return fileNames(searcher.doSearchForTextInIndicesMaxHits(text, files, maxHits));
    }

    QStringList lookUp(const QString& anchor, const QStringList& files, int maxHits = 25) {
        return fileNames(searcher.doLookupOfAnchorInIndicesMaxHits(anchor, files, maxHits));
    }

    IdxSearchController& searcher = IdxSearchController::sharedSearchController();
};

TEST_F(IdxSearch, OpensAfterTheBookWasMovedAndRenamed) {
    const FixtureBook book = makeBook("Old");
    // The path has a space, a percent sign, a hash and an umlaut, each of which goes wrong if the
    // address is encoded once too often or too seldom.
    book.addFile("süb 1/100% a#b.html",
                 htmlPage("R&amp;D <印刷> 😀", "<a id=lab></a>Zymurgy", {{"description", "Café"}}));
    index(book, Format::Idx);
    const QString folder = Installation::inSystemHelp("New");
    ASSERT_TRUE(QDir().rename(book.folder(), folder));
    // Renaming the folder leaves the name of the index file as it was. The page's address must
    // follow the place of this file, not the path that was current when it was written.
    const QStringList files{folder + "/Old idx"};
    const QUrl page = QUrl::fromLocalFile(folder + "/süb 1/100% a#b.html");

    const SearchResult hit = searcher.doSearchForTextInIndicesMaxHits("zymurgy", files, 1).value(0);
    EXPECT_EQ(hit.url(), page);
    EXPECT_EQ(hit.title(), "R&amp;D <印刷> 😀");
    // The description of the page is used as its abstract, not its text.
    EXPECT_EQ(hit.abstract(), "Café");
    EXPECT_EQ(hit.indexPath(), files[0]);
    EXPECT_EQ(searcher.doLookupOfAnchorInIndicesMaxHits("lab", files, 1).value(0).url(), page);
}

TEST_F(IdxSearch, OperatorsMakeAQueryBoolean) {
    const FixtureBook book = makeBook("Book");
    book.addPage("a.html", "Page", "melon");
    book.addPage("b.html", "Page", "melon banana");
    book.addPage("c.html", "Page", "banana");
    const QStringList files{index(book, Format::Idx)};
    // Without operators the words are alternatives, and plurals find the singular, so all three
    // pages match.
    EXPECT_EQ(search("melons bananas", files).size(), 3);
    EXPECT_THAT(search("melon + banana", files), ElementsAre("b.html"));
    // The parentheses give a, b and c; taking away the pages with "melon" leaves c.html.
    EXPECT_THAT(search("(melon | banana) ! melon", files), ElementsAre("c.html"));

    const LogCapture log;
    // Two files are passed, but the faulty query is logged once.
    EXPECT_THAT(search("melon + (", files + files), IsEmpty());
    EXPECT_THAT(search("melon", {}), IsEmpty());
    EXPECT_THAT(log.lines(),
                ElementsAre("Catching KORVA exception. Ignoring.",
                            "IdxSearchController - doSearchForText - ::SearchPaths are empty"));
}

TEST_F(IdxSearch, ABooleanQueryOfTooManyWordsIsRefusedOnce) {
    const QStringList files{indexOfOnePage("A"), indexOfOnePage("B")};
    // The parentheses make the query boolean but do not count: 99 words between them are accepted,
    // 100 are not.
    const auto query = [](int words) { return '(' + QStringList(words, "shared").join(' ') + ')'; };
    const LogCapture log;
    EXPECT_EQ(search(query(99), files).size(), 2);
    EXPECT_THAT(log.lines(), IsEmpty());
    EXPECT_THAT(search(query(100), files), IsEmpty());
    EXPECT_THAT(log.lines(),
                ElementsAre("Refusing a boolean query of more than 99 words and operators."));
}

TEST_F(IdxSearch, AJapaneseIndexNeedsItsScriptAndReadsNoOperatorInASecondByte) {
    const FixtureBook book = makeBook("Book");
    book.addPage("a.html", "Page", "ポインタを印刷する");
    // Makes Shift-JIS one of the encodings in which a query can be spelled.
    registry().noteEncoding(TextEncoding::ShiftJIS);

    qputenv("VANDREL_JAPANESE_SCRIPT", "1");
    const auto summary =
        indexer::indexBook(book.folder().toStdString(), {Format::Idx, KQDJapaneseAnalysisType});
    const QStringList files{summary.file.c_str()};
    EXPECT_THAT(search("ポインタ", files), ElementsAre("a.html"));
    // In Shift-JIS the first character of the search word is the bytes 83 7C, and 7C alone is "|".
    // The first string is therefore one character and no operator; in the second, the last byte
    // stands by itself and is one.
    EXPECT_FALSE(isBooleanQuery("\x83|"));
    EXPECT_TRUE(isBooleanQuery("\x83||"));

    qunsetenv("VANDREL_JAPANESE_SCRIPT");
    // Unsetting the variable is not enough: the analyses are prepared again and the accessor is
    // dropped, and then the same file gives no hits.
    prepareLibraryAnalyses();
    searcher.deleteAccessor();
    EXPECT_THAT(search("ポインタ", files), IsEmpty());
}

TEST_F(IdxSearch, AKoreanBooleanQueryFindsWhatItsWordsFindOneByOne) {
    const FixtureBook book = makeBook("Book");
    book.addPage("a.html", "Page", "어떻게 커피");
    book.addPage("b.html", "Page", "장소 커피");
    book.addPage("c.html", "Page", "사람들 그림");
    // As it has met pages in UTF-8, the registry could spell the query so too.
    registry().noteEncoding(TextEncoding::UTF8);
    qputenv("VANDREL_KOREAN_SCRIPT", "1");
    const auto summary =
        indexer::indexBook(book.folder().toStdString(), {Format::Idx, KQDKoreanAnalysisType});
    const QStringList files{summary.file.c_str()};
    // Gives a set, since only membership is compared and not the order of the hits.
    const auto found = [&](const QString& query) {
        const QStringList pages = search(query, files);
        return QSet<QString>(pages.begin(), pages.end());
    };

    // Makes sure that single words are found at all; otherwise the cases below could pass by
    // comparing empty sets.
    ASSERT_EQ(found("커피"), QSet<QString>({"a.html", "b.html"}));

    const LogCapture log;
    // Each expected set is worked out from searches for single words. "+" and "-" before a word
    // both ask for pages with both words; exclusion is written "!".
    const std::pair<QString, QSet<QString>> cases[]{
        {"(어떻게 | 장소) + 커피", (found("어떻게") | found("장소")) & found("커피")},
        {"(장소 | 그림) + 어떻게", (found("장소") | found("그림")) & found("어떻게")},
        {"+사람들 -그림", found("사람들") & found("그림")},
        {"+사람들 -어떻게", found("사람들") & found("어떻게")},
        {"커피 ! 장소", found("커피") - found("장소")},
        {"(커피) | (그림)", found("커피") | found("그림")},
    };
    for (const auto& [query, pages] : cases)
        EXPECT_EQ(found(query), pages) << qPrintable(query);
    EXPECT_THAT(log.lines(), IsEmpty());

    qunsetenv("VANDREL_KOREAN_SCRIPT");
    prepareLibraryAnalyses();
    searcher.deleteAccessor();
}

TEST_F(IdxSearch, SearchesAnyNumberOfFilesForAtMostTwoHundredHits) {
    const QByteArray bytes = contentsOf(indexOfOnePage("Book"));
    QStringList files;
    for (int copy = 0; copy < 300; ++copy)
        files += writeFile(Installation::elsewhere(QString("%1/Book idx").arg(copy)), bytes);

    // All hold the same stored path. The stored accessor block fits the first search and not the
    // others.
    EXPECT_EQ(search("shared", files.first(1)).size(), 1);
    // 150 files stay below the ceiling and give 150 hits. 300 files give 200, even though 1000
    // were asked for. A negative limit gives none.
    EXPECT_EQ(search("shared", files.first(150), 1000).size(), 150);
    EXPECT_EQ(search("shared", files, 1000).size(), 200);
    EXPECT_EQ(lookUp("shared", files, 1000).size(), 200);
    EXPECT_EQ(lookUp("shared", files, 1).size(), 1);
    EXPECT_THAT(search("shared", files, -1), IsEmpty());

    search("shared", files);
    search("shared", files);
    // The searches above opened 300 files several times over. Fewer than 600 open descriptors
    // shows that they do not pile up from one search to the next.
    EXPECT_LT(QDir("/proc/self/fd").count(), 2 * files.size());
}

TEST_F(IdxSearch, DeletesABadFileOnlyWhenItReallyLiesInTheCache) {
    const QString cached = writeFile(Installation::inCache("Book/a idx"), "junk");
    const QString outside = writeFile(Installation::elsewhere("b idx"), "junk");
    // Through this link the file outside has a path that begins in the cache. Its real place
    // decides, so it has to survive.
    ASSERT_TRUE(QFile::link(Installation::elsewhere(), Installation::inCache("link")));

    const LogCapture log;
    EXPECT_THAT(search("shared", {cached, outside, Installation::inCache("link/b idx"),
                                  "/missing idx", indexOfOnePage("Good")}),
                ElementsAre("Good.html"));
    EXPECT_FALSE(QFile::exists(cached));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(log.lines().contains("xFSpLocationFromFullPath fails for path /missing idx"));
    EXPECT_TRUE(log.lines().contains(
        "-[IdxSearchController openIndices:] caught a KORVA exception. Bad index file is " +
        outside));
}

TEST_F(IdxSearch, DamageAnywhereInOneFileCostsOnlyItsOwnHits) {
    const QStringList files{indexOfOnePage("Bad"), indexOfOnePage("Good")};
    const QByteArray whole = contentsOf(files[0]);
    const LogCapture log;
    for (qsizetype position = 0; position < whole.size(); ++position) {
        // Bytes that are zero are skipped; each other byte is inverted alone, in a fresh copy of
        // the whole file.
        if (whole[position] == 0)
            continue;
        QByteArray damaged = whole;
        damaged[position] = static_cast<char>(~damaged[position]);
        writeFileInPlace(files[0], damaged);
        // Forces the file to be read again, so that the new damage is met.
        searcher.deleteAccessor();
        // Only Good.html is required, because some damage leaves the page in the other file
        // findable.
        ASSERT_TRUE(search("shared", files).contains("Good.html")) << position;
        ASSERT_TRUE(lookUp("shared", files).contains("Good.html")) << position;
    }
    EXPECT_TRUE(log.lines().contains("Catching KORVA exception. Ignoring."));
}

TEST_F(IdxSearch, LeavesOutSilentlyAFileWhoseTokenizerIsNotHere) {
    const TokenizerIdentity own = KQDEnglAnalysis().IdentifyTokenizer();
    // The vendor is compared up to a zero byte, so "rest" does no harm, but 300 zero bytes more
    // are too long. An older version is accepted, a newer one is not. The name and the four-letter
    // type have to be known too.
    const std::tuple<const char*, TokenizerIdentity, bool> cases[]{
        {"engl", {own.vendor + '\0' + "rest", own.name, 0}, true},
        {"engl", {own.vendor, own.name, own.version + 1}, false},
        {"engl", {own.vendor, "other", own.version}, false},
        {"engl", {own.vendor + std::string(300, '\0'), own.name, own.version}, false},
        {"plug", {"A vendor", "A plug-in", 1}, false},
        {"none", own, false},
    };
    const QString file = indexOfOnePage("Book");
    const LogCapture log;
    for (const auto& [tag, tokenizer, isSearched] : cases) {
        change(file, [type = FourChars(tag), &identity = tokenizer](QXStorage& storage) {
            IndexProperties::write(storage, type, identity);
        });
        searcher.deleteAccessor();
        EXPECT_EQ(!search("shared", {file}).isEmpty(), isSearched) << tag << tokenizer.vendor;
    }
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(IdxSearch, DropsPagesOutsideTheBookAndReadsWesternPaths) {
    const QString file = indexOfOnePage("Book");
    change(file, [](QXStorage& storage) {
        const auto anchors = QXMakeOrderedStorableSet(std::make_unique<AnchorObj>());
        anchors->Open(storage, storage.TOC_Get(kAnchorSetBlockName), true, false);
        // "%2E%2E" is ".." once decoded, so the check has to come after decoding.
        anchors->Put(std::make_unique<AnchorObj>("out", "%2E%2E/secret.html"));
        anchors->Put(std::make_unique<AnchorObj>("long", std::string(1500, 'x')));
        anchors->Flush();
    });
    EXPECT_THAT(lookUp("out", {file}), IsEmpty());
    // A name of 1500 characters has to come back whole, not cut to a fixed length.
    EXPECT_THAT(lookUp("long", {file}), ElementsAre(QString(1500, 'x')));

    const auto opened = openEnglishIndex(file, QFileInfo(file).path(), InvertedIndexType).file;
    EXPECT_EQ(opened->pageOfDocument("Book:..:secret.html"), QUrl());
    // The byte 8E is é in the Western encoding.
    EXPECT_EQ(opened->pageOfDocument("Book:caf\x8E.html").fileName(), "café.html");
}

TEST(AnalysisChoice, TakesTheNearestAnalysisThatTheMachineHas) {
    const char* machines[]{"euro", "japa", "kore", "jako", "plug", "pjko"};
    // Each row lists the results for one stored analysis, in the order of the machines above; a
    // negative number is the error code when nothing fits. A file stored as "pjko" falls back to
    // "euro" on a "japa" machine and to "kore" on a "jako" one, while "japa" gives -8002 on
    // "kore".
    const std::pair<const char*, const char*> rows[]{
        {"pjko", "euro euro kore kore plug pjko "},
        {"plug", "-8003 -8003 -8003 -8003 plug plug "},
        {"jako", "euro japa kore jako euro euro "},
        {"japa", "-8002 japa -8002 japa -8002 japa "},
        {"kore", "-8001 -8001 kore kore -8001 kore "},
        {"engl", "engl engl engl engl engl engl "},
    };
    for (const auto& [stored, expected] : rows) {
        std::string chosen;
        for (const char* machine : machines) {
            const auto [type, code] = chooseAnalysis(FourChars(stored), FourChars(machine));
            // Each entry ends in a space, which is why the expected rows do too.
            chosen += (code == 0 ? FourCharText(type) : std::to_string(code)) + ' ';
        }
        EXPECT_EQ(chosen, expected) << stored;
    }
}

} // namespace
} // namespace vandrel::test
