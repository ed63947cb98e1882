#pragma once

#include "indexer/BookIndexer.h"
#include "platform/desktop/Files.h"
#include "support/Installation.h"

#include <vandrel/HighLevelSearchController.h>

#include <gmock/gmock.h>

namespace vandrel::test {

using indexer::Format;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A fresh installation, and a search controller with the view's limits.
class SearchTest : public testing::Test {
protected:
    SearchTest() {
        controller.setNumResultsPerPage(MAX_HITS_PER_PAGE);
        controller.setNumResultsTotal(MAX_HITS_PER_SEARCH);
    }

    static FixtureBook makeBook(const QString& title, const MetaTags& tags = {}) {
        return {Installation::inUserHelp(title), title, tags};
    }

    /// Indexes the folder of the book's title page, and returns the index file's path.
    static QString index(const FixtureBook& book, Format format) {
        return indexer::indexBook(book.path(".").toStdString(), {format}).file.c_str();
    }

    static QByteArray contentsOf(const QString& path) {
        return readRegularFile(path).value_or("(no such file)");
    }

    static QStringList fileNames(const SearchResults& results) {
        QStringList names;
        for (const SearchResult& result : results)
            names += result.url().fileName();
        return names;
    }

    QStringList found() const { return fileNames(controller.results()); }

    Installation installation;
    HighLevelSearchController controller;
};

} // namespace vandrel::test
