/*
 * Plants links in several books and in a bare folder, makes the help window use them, and checks
 * that each is refused and that its content gets into no generated file. The fixture's constructor
 * lays out all books before the test opens the window. The test then sets off the reads step by
 * step, and after each one isRefused() waits for a log line or a leak. All of this runs once with
 * links to files in the home folder and once with links to the process's environment.
 */
#include "help/library/model/IndexFormat.h"
#include "help/library/util/HelpFolders.h"
#include "help/view/HelpWindowTest.h"
#include "platform/desktop/Archive.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/fulltext/FullTextIndexBuilder.h"
#include "support/Engine.h"

#include <QDirIterator>

// What the framework itself reads because a book names it: templates, style sheets, title pages,
// scripts and index files, each a link to a file of the user's or to the process's environment.

namespace vandrel::test {
namespace {

/// What the user's files hold, and what the environment does.
constexpr QLatin1StringView kPrivate("private-secret");
// Marks a leaked environment, so the test process must have PATH set for a leak to be noticed.
constexpr QLatin1StringView kEnvironment("PATH=");

/// A page that is also a template of every kind, and a title page.
QByteArray privatePage() {
    // The secret stands in the title tag as well as in the body outside the row markers, so it
    // shows whether the file is used for its title or for its text.
    return "<html><head><meta name=\"OrvexTitle\" content=\"private-secret\"></head><body>"
           "private-secret<!-- OrvexTOCRowBegin -->OrvexTitle<!-- OrvexTOCRowEnd --></body>";
}

// A well-formed index that answers to okapi, the word the test searches for. If it were read, the
// secret would turn up among the result rows.
QByteArray privateIndex() {
    FullTextIndexBuilder builder;
    builder.add({"page.html", kPrivate, kPrivate}, u"okapi", u"okapi");
    return archiveDictionary({{DWI_INDEX_DATA, builder.finish()}});
}

struct Target {
    const char* name;
    /// The file for each kind of read, relative to the home folder, or absolute.
    QString page, script, index;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Target.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

// The books differ in how a file gets named: reader's requests and pages name theirs, templated
// relies on default template names, chapters has a linked title page, and indexed has a linked
// index.
class FrameworkReadsTest : public HelpWindowTest, public testing::WithParamInterface<Target> {
protected:
    FrameworkReadsTest()
        : reader(Installation::inUserHelp("Reader"), "Reader Help"),
          templated(Installation::inUserHelp("Templated"), "Templated Help"),
          chapters(Installation::inUserHelp("Chapters"), "Chapters Help"),
          indexed(Installation::inUserHelp("Indexed"), "Indexed Help") {
        // These are written for both targets, though nothing links to them when the target is the
        // environment.
        writeFile(homePath() + "/private/secret.html", privatePage());
        writeFile(homePath() + "/private/secret.js",
                  "function run() { openURL('help:search=private-secret'); }");
        writeFile(homePath() + "/private/secret.helpindex", privateIndex());

        reader.addPage("okapi.html", "Okapi", "<a name=okapi></a>An okapi.");
        // A regular file, so that a topic list made with it can fail only at the style sheet put
        // in for the placeholder.
        reader.addFile("good.htm", "<link rel=stylesheet href='OrvexTopicListCSS'>good topics");
        reader.addPage("runs.html", "Runs", "<a id=run href='help:runscript=Reader/go.js'>run</a>");
        linkTo(target().page, reader.path("tmpl.htm"));
        linkTo(target().page, reader.path("style.css"));
        linkTo(target().script, reader.path("go.js"));
        index(reader);

        templated.addPage("okapi.html", "Okapi", "<a name=okapi></a>An okapi.");
        linkTo(target().page, templated.path("toctmpl.htm"));
        linkTo(target().page, templated.path("topicListTmpl.htm"));
        index(templated);

        // The template here is a real file. Only the chapter's page is a link, and its title would
        // land in the row.
        chapters.addFile("toctmpl.htm",
                         "<!-- OrvexTOCRowBegin -->OrvexTitle<!-- OrvexTOCRowEnd -->");
        QDir().mkpath(chapters.path("chapter"));
        linkTo(target().page, chapters.path("chapter/index.html"));

        linkTo(target().index, indexed.path("Indexed.helpindex"));

        // Not a fixture book: the folder holds nothing but the linked page.
        QDir().mkpath(Installation::inUserHelp("Taker"));
        linkTo(target().page, Installation::inUserHelp("Taker/index.html"));
    }

    static const Target& target() { return GetParam(); }

    // A failed assertion leaves only this function, so the constructor goes on, but the test is
    // marked as failed.
    static void linkTo(const QString& file, const QString& link) {
        ASSERT_TRUE(QFile::link(file.startsWith('/') ? file : homePath() + '/' + file, link));
    }

    /// The cached or generated files that hold what the target holds, and have not been reported.
    QStringList newLeaks() const {
        QDirIterator walk(Installation::inCache(), QDir::Files | QDir::Hidden,
                          QDirIterator::Subdirectories);
        // The Help Center's page is listed by hand because the walk covers only the cache folder.
        QStringList paths{GetPathToHelpCenter()};
        while (walk.hasNext())
            paths << walk.next();
        QStringList leaks;
        for (const QString& path : paths) {
            // A file that goes away between the walk and the read counts as holding nothing.
            const QByteArray bytes = readRegularFile(path).value_or(QByteArray());
            const bool holds =
                bytes.contains(kPrivate.latin1()) || bytes.contains(kEnvironment.latin1());
            // The key joins path and content hash. A leak therefore fails one step and not the
            // later ones, unless the file is written again with other content.
            if (holds && !_reported.contains(path + ' ' + QString::number(qHash(bytes))))
                leaks << path;
        }
        return leaks;
    }

    // The log has to name the path of the link in the book, not the file it leads to.
    bool wasRefused(const QString& path) const {
        const QStringList lines = log.lines().filter(path);
        return !lines.filter("Not reading").isEmpty() || !lines.filter("Dropping").isEmpty();
    }

    /// Waits until the framework has refused the file, or has let it out.
    testing::AssertionResult isRefused(const QString& path) {
        (void)waitUntil([&] { return wasRefused(path) || !newLeaks().isEmpty(); });
        // A leak fails the check even if a refusal was logged too. The result of the wait is
        // dropped because running out of time ends in the last failure below, with neither a leak
        // nor a refusal.
        const QStringList leaks = newLeaks();
        for (const QString& leak : leaks)
            _reported << leak + ' ' + QString::number(qHash(readRegularFile(leak).value_or("")));
        if (!leaks.isEmpty())
            return testing::AssertionFailure()
                   << "it was let out into " << leaks.join(", ").toStdString();
        if (!wasRefused(path))
            return testing::AssertionFailure() << "it was not refused";
        return testing::AssertionSuccess();
    }

    WebView& page() const { return window->view().htmlView(); }

    const FixtureBook reader, templated, chapters, indexed;
    LogCapture log;

private:
    QStringList _reported;
};

TEST_P(FrameworkReadsTest, WhatABookNamesIsReadOnlyWithinItsLimits) {
    open();
    window->view().handleURL(QUrl("help:goto_helpcenter"));
    // Once a book's name is on the page, the Help Center has been made, and with it the reads
    // checked next have been set off.
    ASSERT_TRUE(comesToShow(page(), "Reader Help"));
    EXPECT_TRUE(isRefused(templated.path("toctmpl.htm")));
    EXPECT_TRUE(isRefused(chapters.path("chapter/index.html")));
    EXPECT_TRUE(isRefused(Installation::inUserHelp("Taker/index.html")));
    EXPECT_FALSE(window->pageText().contains(kPrivate));

    // Each call writes a page of its own, topics1.html, topics2.html and so on, and loads the
    // topic list in a frame of it, as a book would.
    auto topics = [&, pages = 0](const QString& book, const QString& arguments) mutable {
        const QString url = "help:topic_list=okapi&bookid=" + book + arguments;
        const QString name = QString("topics%1.html").arg(++pages);
        reader.addPage(name, "Topics", "<iframe src='" + url + "'></iframe>");
        window->view().handleURL(reader.url(name));
    };
    topics("Reader Help", "&template=tmpl.htm");
    EXPECT_TRUE(isRefused(reader.path("tmpl.htm")));
    // No template is named here, so the book's own topicListTmpl.htm is what gets looked up.
    topics("Templated Help", "");
    EXPECT_TRUE(isRefused(templated.path("topicListTmpl.htm")));
    topics("Reader Help", "&template=good.htm&stylesheet=style.css");
    EXPECT_TRUE(isRefused(reader.path("style.css")));
    const auto topicList = [] {
        return readRegularFile(Installation::inCache("SearchResults/TopicList.htm")).value_or("");
    };
    // Without this wait the next check could pass on a list that is missing or left from an
    // earlier step.
    ASSERT_TRUE(waitUntil([&] { return topicList().contains("good topics"); }));
    EXPECT_FALSE(topicList().contains("style.css"));

    window->view().handleURL(reader.url("runs.html"));
    ASSERT_TRUE(window->shows(reader.url("runs.html")));
    window->clickLink("run");
    EXPECT_TRUE(isRefused(reader.path("go.js")));
    // The script in the home folder would have opened a search for the secret, which would then be
    // the current query.
    EXPECT_NE(window->controller().currentQuery(), kPrivate);

    // Searching this one book alone makes the linked index the source of any hit.
    window->view().searchForInBooks("okapi", {"Indexed Help"});
    EXPECT_TRUE(isRefused(indexed.path("Indexed.helpindex")));
    EXPECT_THAT(window->rows().filter(kPrivate), testing::IsEmpty());
}

// /proc/self/environ reports a size of zero although it has content, so a limit on size alone
// would not refuse it. The names become part of the test names and may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, FrameworkReadsTest,
                         testing::Values(Target{"AFileOfTheUsers", "private/secret.html",
                                                "private/secret.js", "private/secret.helpindex"},
                                         Target{"TheEnvironment", "/proc/self/environ",
                                                "/proc/self/environ", "/proc/self/environ"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vandrel::test
