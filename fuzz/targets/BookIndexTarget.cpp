// A book's index file, of either kind, and a query, through the help search.

#include "Target.h"
#include "help/library/model/IndexFormat.h"
#include "help/search/helpindex/HelpindexSearchController.h"
#include "help/search/idx/IdxSearchController.h"
#include "indexer/BookIndexer.h"
#include "platform/desktop/Files.h"
#include "support/Installation.h"

#include <vandrel/HelpIndex.h>
#include <vandrel/HighLevelSearchController.h>

#include <QDir>

namespace vandrel::fuzz {
namespace {

using indexer::Format;

/// With 129 pages, the sets have several pages and the commonest word has a block of postings.
QByteArray indexOfBook(int pageCount, Format format) {
    const QString title = "B" + QString::number(pageCount);
    const test::FixtureBook book(test::Installation::elsewhere(title), title);
    const QStringList words{"printer", "printing paper", "café", "mail mail", "tray", "ink"};
    // Every page has the word "help", and each sixteenth from page 0 on has the anchor "top", so
    // even the smallest book answers the seed queries for these. Page 16, for example, is "16.htm"
    // with "help tray" and the anchors "top" and "a16", while page 17 is "d/17.htm" with "help
    // ink" and no anchor.
    for (int page = 0; page < pageCount; ++page) {
        const QString name = QString::number(page);
        QString body = "help " + words[page % words.size()];
        if (page % 16 == 0)
            body += "<a name=top></a><a id=a" + name + "></a>";
        book.addPage((page % 2 ? "d/" : "") + name + ".htm", page % 4 ? "" : "É", body);
    }
    const indexer::IndexOptions options{
        .format = format, .remoteRoot = "http://example.invalid/", .preferNetwork = true};
    const auto summary = indexer::indexBook(book.folder().toStdString(), options);
    return readRegularFile(summary.file.c_str()).value();
}

// What the two kinds of index have in common: it writes the file part of the input to the private
// home, has the subclass search it, and checks each hit. Seeds take the same way as fuzzed inputs,
// through hitCount.
class BookIndexTarget : public Target {
public:
    explicit BookIndexTarget(Format format) : _format(format) {}

    bool takesQueryAndFile() const final { return true; }

    QByteArrayList seeds() final {
        QByteArrayList seeds;
        for (const int pageCount : {3, 129}) {
            const QByteArray file = indexOfBook(pageCount, _format);
            for (const char* query : {"help printers café", "top", "(help|tray)+paper!ink",
                                      "\"printing paper\" & pri* -ink"}) {
                seeds += QueryAndFile::join(query, file);
                // Tries each seed as soon as it is made, so a change to the pages or the queries
                // that leaves one without hits ends the process here.
                require(hitCount(seeds.back().toStdString()) > 0, "a seed finds something");
            }
        }
        return seeds;
    }

    // The count is dropped, since a changed input may well find nothing; only the promises checked
    // on the way matter.
    void run(std::string_view input) final { hitCount(input); }

private:
    /// Leaves no file open.
    virtual SearchResults searchAndLookUp(const QString& query, const QString& path) = 0;

    qsizetype hitCount(std::string_view input) {
        const QueryAndFile parts(input);
        const QString suffix = _format == Format::Idx ? IDX_SUFFIX : HELPINDEX_SUFFIX;
        const QString path = writeScratchFile("Book/Book" + suffix, parts.file);
        const HelpIndex description(path);

        const SearchResults results = searchAndLookUp(textOf(parts.query), path);
        // The slash at the end keeps a neighbour such as "Book2" from passing for "Book". Adding
        // one to the hit's path as well lets the folder itself pass. cleanPath resolves ".."
        // first, so "Book/../x.htm" fails, and so does a URL that is not a local file, whose path
        // comes out as "/".
        const QString book = QFileInfo(path).path() + u'/';
        for (const SearchResult& result : results) {
            // A hit without a relevance becomes -1 and so breaks the promise. NaN breaks it too,
            // as both comparisons are then false.
            const float relevance = result.relevance().value_or(-1);
            require(relevance >= 0 && relevance <= 1, "relevance lies between 0 and 1");
            require((QDir::cleanPath(result.url().toLocalFile()) + u'/').startsWith(book),
                    "a hit lies inside its book");
        }
        return results.size();
    }

    // A base class is built before the members of a derived one, so this exists by the time
    // IdxTarget makes the book for _soundIndex.
    test::Installation _installation;
    Format _format;
};

class IdxTarget final : public BookIndexTarget {
public:
    IdxTarget() : BookIndexTarget(Format::Idx) {}

private:
    SearchResults searchAndLookUp(const QString& query, const QString& path) override {
        auto& searcher = IdxSearchController::sharedSearchController();
        SearchResults results = searcher.doSearchForTextInIndicesMaxHits(query, {path}, 5);
        // With a second file the lengths of the documents are worked out, and hits are merged.
        results += searcher.doSearchForTextInIndicesMaxHits(query, {path, _soundIndex}, 5);
        results += searcher.doLookupOfAnchorInIndicesMaxHits(query, {path}, 5);
        // The searcher is shared and outlives this call, while the next input is written to the
        // same path, so its accessor must not be carried over.
        searcher.deleteAccessor();
        return results;
    }

    // Made once per target and left alone by run, which writes only the other file. It lies in the
    // same folder, so hits from it also count as inside the book.
    QString _soundIndex =
        writeScratchFile("Book/Sound idx", indexOfBook(2, Format::Idx).toStdString());
};

class HelpindexTarget final : public BookIndexTarget {
public:
    HelpindexTarget() : BookIndexTarget(Format::Helpindex) {}

private:
    SearchResults searchAndLookUp(const QString& query, const QString& path) override {
        auto& searcher = HelpindexSearchController::sharedSearchController();
        SearchResults results = searcher.doSearchForTextInIndicesMaxHitsIgnoringURLs(
            query, {path}, MAX_HITS_PER_SEARCH, {});
        results += searcher.doLookupOfAnchorInIndicesMaxHits(query, {path}, MAX_HITS_PER_SEARCH);
        // The searcher lets go of a file when it finds it gone.
        QFile::remove(path);
        // Asks only to make the searcher notice that the file is gone; the hits were gathered
        // before the removal.
        searcher.doLookupOfAnchorInIndicesMaxHits(query, {path}, 1);
        return results;
    }
};

} // namespace

std::unique_ptr<Target> makeIdxTarget() {
    return std::make_unique<IdxTarget>();
}

std::unique_ptr<Target> makeHelpindexTarget() {
    return std::make_unique<HelpindexTarget>();
}

} // namespace vandrel::fuzz
