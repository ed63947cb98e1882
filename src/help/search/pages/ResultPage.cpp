/*
 * Writes one page of search results as an HTML file into the results folder inside the cache
 * folder and answers its file URL. ResultPage::write picks a template from the framework bundle,
 * gathers the placeholders shared by the whole page, lets HitTemplate fill in the hits and stores
 * the text as UTF-8. The URL is empty when the template cannot be read or the file cannot be
 * written.
 */
#include "help/search/pages/ResultPage.h"

#include "help/library/registry/CacheController.h"
#include "help/search/pages/HitTemplate.h"
#include "platform/desktop/Bundle.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/URLText.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace vandrel {

namespace {

/// The HTML engine knows a page by its file name's extension, which a page number is not.
QString fileName(const ResultPage& page, qsizetype number) {
    return page.baseName + u'.' + QString::number(number) + QLatin1String(".htm");
}

// A book that is set but has an empty title still counts as a book: "WithAnswers" then means
// BookWithAnswers.htm, and AllWithAnswers.htm when no book is set.
std::optional<QString> frameworkTemplate(const ResultPage& page, const char* name) {
    const QString kind = page.book ? "Book" : "All";
    return readTemplate(Bundle::framework().pathForResource(kind + name, "htm"));
}

QString answerImageURL() {
    const QString path = Bundle::framework().pathForResource("ans", "gif");
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

Placeholders valuesOf(const ResultPage& page) {
    Placeholders values;
    const bool isLast = page.number >= page.pageCount;
    if (const auto footer =
            frameworkTemplate(page, isLast ? "FooterNoMoreAnswers" : "FooterMoreAnswers")) {
        // This is set before the footer is filled below, because the footer holds the link to the
        // next page. The "./" is there because a name from newBaseName has colons in its time, and
        // text before a colon at the start of a relative URL can be read as a scheme.
        values.setText("OrvexSearchResultsNextPageURL",
                       "./" + percentEscaped(fileName(page, page.number + 1), QLatin1String(":")));
        values.setMarkup("<!-- OrvexSearchResultsFooter -->", values.fill(*footer));
    }
    values.setText("OrvexSearchResultsAnswerImage", answerImageURL())
        .setText("OrvexSearchResultsPageNumber", QString::number(page.number))
        .setText("OrvexSearchResultsTotalPages", QString::number(page.pageCount))
        .setText("OrvexSearchResultsQuery", page.query);
    return values;
}

QUrl writeIntoResultsFolder(const QString& name, const QByteArray& bytes) {
    const CacheController& registry = CacheController::sharedCacheController();
    if (registry.cacheFolderPath().isEmpty())
        return {};
    const QString folder = registry.cacheFolderPath() + u'/' + SEARCH_RESULTS_DIRECTORY;
    // A plain file in the folder's place would keep the folder from being made.
    if (!QFileInfo(folder).isDir())
        QFile::remove(folder);
    const QString path = folder + u'/' + name;
    if (!registry.prepareFolderOfCachedFile(path))
        return {};
    if (const auto failure = replaceFile(path, bytes)) {
        systemLog("Could not write " + path + ": " + *failure);
        return {};
    }
    return QUrl::fromLocalFile(path);
}

} // namespace

QString ResultPage::newBaseName() {
    const QDateTime now = QDateTime::currentDateTime();
    const int minutesAhead = now.offsetFromUtc() / 60;
    // Hours and minutes are joined into one number: 330 minutes give 5 * 100 + 30, written
    // "+0530". Division and remainder both keep the sign, so -210 gives "-0330".
    return now.toString(u"yyyy-MM-dd HH:mm:ss ") +
           QString::asprintf("%+05d", minutesAhead / 60 * 100 + minutesAhead % 60);
}

QUrl ResultPage::write() const {
    const auto text = frameworkTemplate(*this, hits.isEmpty() ? "NoAnswers" : "WithAnswers");
    if (!text)
        return {};
    const Placeholders insideRows = valuesOf(*this);
    Placeholders outsideRows = insideRows;
    // Set for the outside alone, since inside a row the same placeholder stands for the book of
    // that row's hit.
    if (book && !book->isEmpty())
        outsideRows.setText("OrvexSearchResultsBookTitle", *book);
    const QString page =
        HitTemplate(*text, "OrvexSearchResults").fill(hits, insideRows, outsideRows);
    return writeIntoResultsFolder(fileName(*this, number), page.toUtf8());
}

} // namespace vandrel
