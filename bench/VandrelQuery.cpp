// vandrel-query: runs the queries of the standard input through the help search, and prints the
// hits or the time that they took.

#include "Lines.h"
#include "help/library/remote/WholeIndex.h"
#include "help/search/IndexPaths.h"
#include "platform/os/Printable.h"

#include <vandrel/HighLevelSearchController.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace vandrel;

using Search = std::function<SearchResults(const QString&)>;

// An odd number, so that a query's median is the middle sample: for 5 samples percentile works out
// (5 * 50 + 99) / 100 - 1 = 2, the third smallest.
constexpr int kTimedRounds = 5;

std::string printable(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return vandrel::os::Printable({utf8.constData(), static_cast<std::size_t>(utf8.size())});
}

/// Why the file cannot be searched, or nothing when it can.
std::optional<std::string> whyUnsearchable(const QString& path) {
    // The checks go from the name to the file's existence to its contents, so the reason given is
    // the first that applies. The kind comes from the path, before the file is looked at.
    const IndexPaths kind = divvyUpIndexPaths({path});
    if (kind.helpindex.isEmpty() && kind.idx.isEmpty())
        return "not an index file: its name ends in neither \".helpindex\" nor \" idx\"";
    if (!QFileInfo(path).isFile())
        return "no such file";
    if (!isWholeIndex(path, QFileInfo(path).fileName()))
        return "bad index file";
    return std::nullopt;
}

// Lines count from 1 and include those without hits, so a number in the output always leads back
// to its line of the input. The rank starts again at 1 for each query. simplified() turns tabs and
// line breaks in a title into spaces, which keeps a hit to one line of five columns; a hit without
// a relevance prints 0.
void printHits(const QStringList& queries, const Search& search) {
    int line = 0;
    for (const QString& query : queries) {
        ++line;
        int rank = 0;
        for (const SearchResult& hit : search(query))
            std::printf("%d\t%d\t%.7f\t%s\t%s\n", line, ++rank, hit.relevance().value_or(0),
                        hit.url().toEncoded().constData(),
                        printable(hit.title().simplified()).c_str());
    }
}

/// By nearest rank; 0 of no values.
double percentile(std::vector<double> values, std::size_t percent) {
    // Sorts its own copy, so the caller's samples keep their order. Adding 99 rounds the rank up:
    // the 95th percentile of 30 values has rank (2850 + 99) / 100 = 29, which is index 28.
    // `percent` must be at least 1, since ranks start there.
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[(values.size() * percent + 99) / 100 - 1];
}

/// A query's time is its median over the rounds.
void printTimes(const QStringList& queries, const Search& search) {
    std::vector<std::vector<double>> microseconds(static_cast<std::size_t>(queries.size()));
    // The rounds are the outer loop, so the samples of one query lie a whole pass over the input
    // apart. Each round starts again at the first query's samples, which keeps `samples` in step
    // with `queries`.
    for (int round = 0; round < kTimedRounds; ++round) {
        auto samples = microseconds.begin();
        for (const QString& query : queries) {
            QElapsedTimer timer;
            timer.start();
            search(query);
            samples++->push_back(static_cast<double>(timer.nsecsElapsed()) / 1000);
        }
    }
    std::vector<double> times;
    times.reserve(microseconds.size());
    for (const std::vector<double>& samples : microseconds)
        times.push_back(percentile(samples, 50));
    // Both figures are taken over the queries' medians, not over the single samples, so one slow
    // round does not show in them. Without queries both are 0.0.
    std::printf("%.1f\t%.1f\n", percentile(times, 50), percentile(times, 95));
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Searches index files for each line of the standard input. Prints, for each hit:\n"
        "the line's number, the rank, the relevance, the URL and the title.");
    parser.addHelpOption();
    parser.addOptions({
        {"hits", "Keep at most <N> hits.", "N", QString::number(MAX_HITS_PER_SEARCH)},
        {"anchor", "Take each line as the name of an anchor."},
        {"time", "Print only the median and the 95th percentile, in microseconds per query."},
    });
    parser.addPositionalArgument("INDEX_FILE",
                                 "A \".helpindex\" or idx file. One that cannot be searched is "
                                 "named on the standard error, and the exit status is then 1.",
                                 "INDEX_FILE...");
    parser.process(application);

    // toInt gives 0 for text that is no number, so "--hits abc" ends in the usage message just as
    // "--hits 0" does.
    const int hits = parser.value("hits").toInt();
    if (parser.positionalArguments().isEmpty() || hits <= 0) {
        std::cerr << "usage: vandrel-query [--hits N] [--anchor] [--time] INDEX_FILE...\n";
        return 2;
    }
    // The others are searched all the same.
    QStringList indexPaths;
    bool isEveryFileSearched = true;
    for (const QString& path : parser.positionalArguments()) {
        if (const auto reason = whyUnsearchable(path)) {
            std::cerr << "vandrel-query: " << printable(path) << ": " << *reason << '\n';
            isEveryFileSearched = false;
        } else {
            indexPaths += QFileInfo(path).absoluteFilePath();
        }
    }

    HighLevelSearchController controller;
    // This limit holds for text searches only; an anchor lookup bypasses the controller and is
    // handed `hits` itself.
    controller.setNumResultsTotal(hits);
    const bool looksUpAnchors = parser.isSet("anchor");
    // Captures by reference, which holds because the function is used only within main. The
    // controller keeps the results of its latest search, so they are fetched right after it.
    const Search search = [&](const QString& query) {
        if (looksUpAnchors)
            return lookupAnchorInIndices(query, divvyUpIndexPaths(indexPaths), hits);
        controller.searchForStringInIndices(query, indexPaths);
        return controller.results();
    };
    (parser.isSet("time") ? printTimes : printHits)(readLines(std::cin), search);
    return isEveryFileSearched ? 0 : 1;
}
