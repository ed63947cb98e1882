/*
 * Turns each title page that the base class finds into a HelpBook, read from the meta tags in the
 * page's head, and offers it to the sorted list. A book that the list accepts, and whose folder
 * holds a template, then gets its own contents page: a BookTOCGenerator collects the chapters, a
 * TOCWriter fills the template with them, and the result goes into the cache folder. A book whose
 * title page is itself such a template starts at that contents page unless a tag names another.
 */
#include "help/library/contents/MainTOCGenerator.h"

#include "help/library/contents/BookTOCGenerator.h"
#include "help/library/contents/MetaTags.h"
#include "help/library/contents/TOCWriter.h"
#include "help/library/contents/TemplateFiles.h"
#include "help/library/model/HTMLHeadParser.h"
#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/registry/HelpFileLimits.h"
#include "help/library/util/BookPaths.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/library/util/LumendexStringUtilities.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"

#include <QFileInfo>

namespace vandrel {
namespace {

constexpr QLatin1StringView BOOK_GENERATED_FILE("toc");

/// Where the book's table of contents seems to be. The page itself is in the cache folder.
QString tocPagePath(const QString& titlePage) {
    return parentFolder(titlePage) + '/' + BOOK_GENERATED_FILE + '.' + TEMPLATE_FILE_SUFFIX;
}

/// A tag names a file by a path that begins with the name of the book's folder.
QUrl urlInBook(const QString& value, const QString& titlePage) {
    // For "MyBook/pages/a.html" and the title page /H/MyBook/index.html, the part after the first
    // slash, "pages/a.html", gives /H/MyBook/pages/a.html. Without a slash indexOf() returns -1,
    // so the whole value is kept.
    const std::optional<QUrl> relative = urlOfMetaValue(value.sliced(value.indexOf('/') + 1));
    return relative ? QUrl::fromLocalFile(titlePage).resolved(*relative) : QUrl();
}

/// The book's own icon, which the library menu and the results table show.
QUrl iconOf(const HTMLHeadParser& head) {
    const QUrl url =
        urlInBook(head.contentsOfMetaNamed(ORVEX_ICON).value_or(QString()), head.path());
    const QString path = existingFormOfPath(url.toLocalFile());
    const QString book = pathToHelpBook(HelpBook({}, {}, head.path()));
    // The book's own folder joins the allowed ones because a registered book can lie outside the
    // help folders. An icon that fails either test becomes an empty URL, and the book is still
    // listed.
    return QFileInfo(path).isFile() && mayOpenForHelp(path, helpFolders() << book)
               ? QUrl::fromLocalFile(path)
               : QUrl();
}

QUrl startPageOf(const HTMLHeadParser& head) {
    const QString& titlePage = head.path();
    const std::optional<QString> value = head.contentsOfMetaNamed(ORVEX_URL);
    if (!value) {
        // A title page that is a template is not meant to be shown itself, so the book opens at
        // the page generated from it.
        const bool isTemplate = lastComponent(titlePage).startsWith(BOOK_TEMPLATE_FILE);
        return QUrl::fromLocalFile(isTemplate ? tocPagePath(titlePage) : titlePage);
    }
    const std::optional<QUrl> url = urlOfMetaValue(*value);
    if (!url)
        return {};
    // Such values are returned unresolved. Only a plain relative one, such as "MyBook/start.html",
    // has its first part dropped and is resolved against the title page.
    if (!url->isRelative() || value->startsWith('.') || value->startsWith('/'))
        return *url;
    return urlInBook(*value, titlePage);
}

HelpBook bookOf(const HTMLHeadParser& head) {
    const QString title = decomposed(head.contentsOfMetaNamed(ORVEX_TITLE).value_or(QString()));
    HelpBook book(title, startPageOf(head), head.path());
    book.setIcon(iconOf(head));
    book.setFont(head.contentsOfMetaNamed(ORVEX_FONT));
    book.setSearchResultsFont(head.contentsOfMetaNamed(ORVEX_SEARCH_RESULTS_FONT));
    // The misspelled tag counts only when the correct one is absent. With both in the page, the
    // correct one wins.
    book.setKBURLString(head.contentsOfMetaNamed(
        head.containsMetaNamed(ORVEX_KB_URL) ? ORVEX_KB_URL : ORVEX_KB_URL_MISSPELLED));
    book.setKBProductString(head.contentsOfMetaNamed(ORVEX_KB_PRODUCT));
    book.setKBVersionString(head.contentsOfMetaNamed(ORVEX_KB_VERSION));
    return book;
}

} // namespace

// The base constructor gets no paths, because during its run a virtual call would reach the base's
// own hook, which throws. The reading starts here, once this class's override is in force.
MainTOCGenerator::MainTOCGenerator(const QString& startingDirectory,
                                   const QString& propertyListFile) {
    addInitialEntries(startingDirectory, propertyListFile);
}

void MainTOCGenerator::_addEntryBasedOnFile(const QByteArray& page, const QString& path) {
    const HelpBook book = bookOf(HTMLHeadParser(page, path));
    // The list owns a copy, since the book is still needed for its contents page. A duplicate that
    // the list refuses gets no contents page.
    if (_addOrderedEntryToTOC(std::make_unique<HelpBook>(book)))
        _checkAndCreateTOCForBook(book);
}

void MainTOCGenerator::_checkAndCreateTOCForBook(const HelpBook& book) {
    const QString folder = parentFolder(book.path());
    const QString templatePath = _bookTemplateFileForPath(folder);
    if (templatePath.isEmpty())
        return;

    // The type Book matters here: a writer of type HelpCenter would hand its entries to the
    // registry as soon as it is built, in the middle of the search for books. A Book writer also
    // starts without a template, so the path has to be set before the HTML is asked for.
    TOCWriter writer(TOCType::Book, std::make_shared<BookTOCGenerator>(folder));
    writer.setTemplateFilePath(templatePath);
    const QByteArray page = writer.generatedHTML();
    const QString destination = pathInCacheForFileOfBook(tocPagePath(book.path()), book);
    if (page.isEmpty() ||
        !CacheController::sharedCacheController().prepareFolderOfCachedFile(destination))
        return;
    // A failure is only logged, so that one book whose page cannot be written does not end the
    // scan for the others.
    if (const auto failure = replaceFile(destination, page))
        systemLog("Could not write " + destination + ": " + *failure);
}

// The usual template suffix is tried before ".html". An empty result means that the book has no
// template, and makes the caller stop.
QString MainTOCGenerator::_bookTemplateFileForPath(const QString& folder) {
    const QString path = fileInFolder(folder, BOOK_TEMPLATE_FILE + '.' + TEMPLATE_FILE_SUFFIX);
    return path.isEmpty() ? fileInFolder(folder, BOOK_TEMPLATE_FILE + QString(".html")) : path;
}

} // namespace vandrel
