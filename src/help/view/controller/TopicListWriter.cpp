/*
 * Builds the page of a topic list from a URL's arguments and saves it in the cache folder. write()
 * picks a template, has the search dispatcher fill it, replaces the two placeholders and encodes
 * the result to suit the template. Both file lookups walk the folders from foldersOfBook() in
 * order, but differ on a file that may not be opened: a named template ends its lookup there,
 * while a style sheet is passed over.
 */
#include "help/view/controller/TopicListWriter.h"

#include "help/library/contents/TemplateFiles.h"
#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/registry/HelpFileLimits.h"
#include "help/library/util/HTMLMIMETagMethods.h"
#include "help/library/util/HTMLTemplate.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/library/util/LumendexStringUtilities.h"
#include "help/view/controller/SearchDispatcher.h"
#include "help/view/loading/CurrentPage.h"
#include "help/view/loading/RegisteredBooks.h"
#include "platform/desktop/Bundle.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Markup.h"

#include <QDir>
#include <QFileInfo>

namespace vandrel {
namespace {

/// Empty when there is no such file.
QString fileInFolder(const QString& folder, const QString& name) {
    // A name with ../ in it can lead out of the folder, so both callers check the answer with
    // mayOpenForHelp() before they use it.
    const QString path = existingFormOfPath(standardizedPath(folder + u'/' + name));
    return QFileInfo(path).isFile() ? path : QString();
}

bool mayBeStyleSheet(const QString& path) {
    return mayOpenForHelp(path, registeredBookFolders() << Bundle::framework().path());
}

void addStyleSheet(QString& page, const QString& path) {
    // Only the first placeholder is filled, in whatever case it is written, and a page without one
    // stays as it is. The path /Books/My Help/a.css goes in as /Books/My%20Help/a.css.
    const qsizetype place = page.indexOf(ORVEX_TOPIC_LIST_CSS, 0, Qt::CaseInsensitive);
    if (place >= 0)
        page.replace(place, ORVEX_TOPIC_LIST_CSS.size(),
                     escapeHTML(QUrl::fromLocalFile(path).path(QUrl::FullyEncoded)));
}

/// The page in its template's encoding; tidied and in UTF-8 when that cannot hold it.
QByteArray encodePage(const QString& page, const QString& templatePath) {
    // The page is made from the template, so its bytes should match the charset tag found there.
    // When none is found, UTF-8 is used.
    const auto encoding =
        findEncodingFromCharsetTag(readHelpFile(templatePath).value_or(QByteArray()));
    if (auto bytes = encodeText(page, encoding.value_or(TextEncoding::UTF8)))
        return *bytes;
    systemLog("The topic list could not be saved in the text encoding of " + templatePath + ".");
    return tidiedXML(page).value_or(page.toUtf8());
}

} // namespace

QUrl TopicListWriter::write(const HelpURL::Arguments& arguments) {
    const QString book = arguments.value(ARGUMENT_TOPICLIST_BOOKID);
    const QString templatePath =
        pathToTopicListTemplate(arguments.value(ARGUMENT_TOPICLIST_TEMPLATE), book);
    if (templatePath.isEmpty())
        return {};
    auto page = _searches.doSearchInBooksUsingTemplateAtPath(
        arguments.value(COMMAND_TOPICLIST), book.isEmpty() ? QStringList() : QStringList{book},
        templatePath);
    const QString cacheFolder = CacheController::sharedCacheController().cacheFolderPath();
    if (!page || cacheFolder.isEmpty())
        return {};

    // The style sheet goes in before the caller's own text, so that an OrvexTopicListCSS inside
    // that text is not taken for the placeholder.
    addStyleSheet(*page,
                  pathToTopicListStyleSheet(arguments.value(ARGUMENT_TOPICLIST_STYLESHEET), book));
    page = stringReplacingAllInstancesOfStringWithString(
        *page, ORVEX_TOPIC_LIST_OTHER,
        escapeHTML(composed(arguments.value(ARGUMENT_TOPICLIST_OTHER))));

    const QDir folder(cacheFolder + u'/' + SEARCH_RESULTS_DIRECTORY);
    const QString path = folder.filePath(TOPIC_LIST_FILE);
    // A folder that could not be made leaves its reason to the write that follows.
    folder.mkpath(".");
    // The file name is fixed, so each list takes the place of the last one. A failed save is
    // logged, and the URL is answered all the same.
    if (const auto failure = replaceFile(path, encodePage(*page, templatePath)))
        systemLog("The topic list could not be saved as " + path + ": " + *failure + ".");
    return QUrl::fromLocalFile(path);
}

QString TopicListWriter::pathToTopicListTemplate(const QString& name,
                                                 const QString& bookTitle) const {
    // The localisation folder comes first, so its template wins over one in the book's own folder.
    for (const QString& folder : foldersOfBook(bookTitle)) {
        const QString path = fileInFolder(folder, name.isEmpty() ? TOPIC_LIST_TEMPLATE_FILE : name);
        if (path.isEmpty())
            continue;
        // A named template is never taken from elsewhere; a book's own default that may not be
        // read gives way to the framework's.
        if (const bool mayOpen = mayOpenForHelp(path, {folder}); mayOpen || !name.isEmpty())
            return mayOpen ? path : QString();
    }
    return name.isEmpty() ? Bundle::framework().pathForResource(TOPIC_LIST_TEMPLATE_FILE)
                          : QString();
}

QString TopicListWriter::pathToTopicListStyleSheet(const QString& name,
                                                   const QString& bookTitle) const {
    for (const QString& folder : foldersOfBook(bookTitle)) {
        const QString path = fileInFolder(folder, name.isEmpty() ? TOPIC_LIST_CSS_FILE : name);
        // A sheet that may not be used does not end the search, so even a named one can give way
        // to the framework's default.
        if (!path.isEmpty() && mayBeStyleSheet(path))
            return path;
    }
    return Bundle::framework().pathForResource(TOPIC_LIST_CSS_FILE);
}

QStringList TopicListWriter::foldersOfBook(const QString& title) const {
    const CacheController& registry = CacheController::sharedCacheController();
    auto book = registry.getHelpBookWithTitle(title);
    // A title that finds no book leads to the book that holds the current page. When that fails
    // too, the list is empty and the callers' loops do not run.
    if (!book)
        book = registry.getHelpBookContainingFileAtURL(_page.url());
    if (!book)
        return {};
    QStringList folders = {pathToLProjForHelpBook(*book), title.isEmpty()
                                                              ? pathToCurrentBook(_page)
                                                              : pathToHelpBookWithTitle(title)};
    // An empty folder would make fileInFolder() look in the root of the disk, for instance for
    // /topicList.css. Qt treats null and empty strings as equal, so both kinds go.
    folders.removeAll(QString());
    return folders;
}

} // namespace vandrel
