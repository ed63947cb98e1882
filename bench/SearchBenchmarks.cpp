// vandrel-bench: times searches of installed books, as the help view makes them.
//
// Usage: vandrel-bench [--benchmark_...] BOOK_TITLE... < QUERIES

#include "Lines.h"

#include <vandrel/HighLevelSearchController.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <iostream>

namespace {

/// One iteration runs every query in each of `domains`, which are lists of book titles.
void search(benchmark::State& state, const QStringList& queries,
            const QList<QStringList>& domains) {
    vandrel::HighLevelSearchController controller;
    controller.setNumResultsTotal(vandrel::MAX_HITS_PER_SEARCH);
    bool hasFound = false;
    for ([[maybe_unused]] const auto iteration : state) {
        for (const QStringList& books : domains) {
            for (const QString& query : queries)
                hasFound |= controller.searchForStringInBooks(query, books);
        }
    }
    if (!hasFound)
        state.SkipWithError("no query finds anything");
}

void addBenchmark(const char* name, const QStringList& queries, const QList<QStringList>& domains) {
    benchmark::RegisterBenchmark(name, search, queries, domains)
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(0.1)
        ->MinTime(0.5);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    const QStringList titles = QCoreApplication::arguments().mid(1);
    const QStringList queries = vandrel::readLines(std::cin);

    QList<QStringList> singleBooks;
    for (const QString& title : titles)
        singleBooks.append(QStringList{title});
    addBenchmark("together", queries, {titles});
    addBenchmark("alone", queries, singleBooks);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
