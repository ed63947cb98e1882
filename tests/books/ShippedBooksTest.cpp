/*
 * Follows the links in the HTML files of the built books, and looks up the anchors of their
 * ExactMatch lists, to see that each leads somewhere. The fixture registers the book folders and
 * enters them before the test runs, so that help links can be answered by the registry and by the
 * fixture's own search controller. Links of other schemes are checked against the files on disk,
 * fragment included.
 */
#include "help/library/registry/HelpBookURLUtilities.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Markup.h"
#include "platform/desktop/PropertyList.h"
#include "support/Installation.h"

#include <vandrel/HighLevelSearchController.h>

#include <gtest/gtest.h>

#include <QDirIterator>

namespace vandrel::test {
namespace {

/// The values of an attribute, in the element and all that it holds.
QStringList valuesOf(const QString& attribute, const MarkupElement& element) {
    QStringList values;
    if (element.attributes.contains(attribute))
        values << element.attributes[attribute];
    for (const MarkupElement& child : element.children)
        values << valuesOf(attribute, child);
    return values;
}

MarkupElement pageAt(const QString& path) {
    // A file that can't be read is parsed as empty bytes, and a parse without a root gives an
    // empty element. The caller then sees a page with no links and no ids.
    return parseHTML(readRegularFile(path).value_or(QByteArray()), Tidying::HTML)
        .root.value_or(MarkupElement());
}

QStringList builtFiles(const QString& pattern) {
    QStringList paths;
    for (QDirIterator files(BUILT_BOOKS, {pattern}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        paths << files.next();
    return paths;
}

class ShippedBooksTest : public testing::Test {
protected:
    ShippedBooksTest() {
        for (const QFileInfo& book :
             QDir(BUILT_BOOKS).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            Installation::registerFolder(book.filePath());
        Installation::enterBooks();
        _search.setNumResultsTotal(MAX_HITS_PER_SEARCH);
    }

    static bool exists(const QUrl& file) {
        const QString path = file.toLocalFile();
        // An empty URL, or one that isn't a file URL, gives an empty path and so is false. A
        // fragment counts only when some element has it as its `id`; a `name` isn't looked at.
        return QFileInfo(path).isFile() &&
               (!file.hasFragment() || valuesOf("id", pageAt(path)).contains(file.fragment()));
    }

    /// An empty `book` stands for all books, here and below.
    bool opensOnePage(const QString& anchor, const QString& book = {}) {
        if (book.isEmpty())
            _search.lookupAnchorGlobally(anchor);
        else
            _search.lookupAnchorInBooks(anchor, {book});
        return exists(_search.getAnchorLookupResultURL());
    }

    bool findsPages(const QString& text, const QString& book) {
        if (book.isEmpty())
            _search.searchForStringInMainTOC(text, 0);
        else
            _search.searchForStringInBooks(text, {book});
        return !_search.results().isEmpty();
    }

    bool leadsSomewhere(const HelpURL& url) {
        const HelpURL::Arguments arguments = url.arguments().value_or(HelpURL::Arguments());
        // The value is the argument that bears the command's own name, so one line serves all the
        // commands below.
        const QString value = arguments.value(url.command().value_or(QString()));
        const QString book = arguments.value(ARGUMENT_ANCHOR_BOOKID);
        if (url.hasCommand(COMMAND_ANCHOR))
            return opensOnePage(value, book);
        if (url.hasCommand(COMMAND_SEARCH) || url.hasCommand(COMMAND_TOPICLIST))
            return findsPages(value, book);
        if (url.hasCommand(COMMAND_OPENBOOK))
            return registry().getHelpBookWithTitle(value).has_value();
        if (url.hasCommand(COMMAND_RUNSCRIPT))
            return exists(QUrl::fromLocalFile(BUILT_BOOKS "/" + value));
        // For other commands it is enough that they have a value; what it leads to isn't looked
        // up.
        return !value.isEmpty();
    }

private:
    // Declared first, so that it is set up before the constructor enters the books, and outlives
    // the search controller.
    Installation _installation;
    HighLevelSearchController _search;
};

TEST_F(ShippedBooksTest, EveryLinkAndAnchorLeadsSomewhere) {
    ASSERT_EQ(registry().userBooks().keys(), QStringList({"Tellura Help", "Writing Help Books"}));

    for (const QString& path : builtFiles("*.htm*")) {
        // The template is judged by the links of the toc.htm in the cache, which are still
        // resolved against the template's own place.
        const bool isTemplate = path.endsWith("/toctmpl.htm");
        const MarkupElement page =
            pageAt(isTemplate ? Installation::inCache("Writing Help Books/toc.htm") : path);
        const QStringList links = valuesOf("href", page) + valuesOf("src", page);
        // A page that couldn't be read shows up here too, as one without links.
        EXPECT_FALSE(links.isEmpty()) << qPrintable(path);
        for (const QString& link : links) {
            // "img/a.png" in /books/B/index.htm becomes /books/B/img/a.png, while a link with a
            // scheme of its own stays as it is.
            const QUrl url = QUrl::fromLocalFile(path).resolved(link);
            EXPECT_TRUE(url.scheme() == "help" ? leadsSomewhere(helpURLOf(url)) : exists(url))
                << qPrintable(link + " in " + path);
        }
    }

    // The viewer itself asks for these two.
    QVariantList anchors = {"lumdx001", "lumdx002"};
    for (const QString& list : builtFiles("ExactMatch.plist"))
        anchors << readPropertyListDictionary(list).value().values();
    for (const QVariant& anchor : anchors)
        EXPECT_TRUE(opensOnePage(anchor.toString())) << qPrintable(anchor.toString());
}

} // namespace
} // namespace vandrel::test
