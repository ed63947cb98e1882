/*
 * Checks how a help URL is taken apart into a command and its arguments, and how paths inside such
 * URLs and the handles kept for them behave. Most tests are tables run through expectParses(),
 * which parses each text directly and again by way of a QUrl, then compares the flat text made by
 * parsed(). The last tests cover the choice of encoding for escapes, colon-separated paths and
 * handle identity.
 */
#include "help/library/url/HelpURL.h"

#include "help/library/registry/HelpBookURLUtilities.h"
#include "help/library/url/HelpURLHandle.h"
#include "help/library/url/HelpURLUtilityMethods.h"
#include "support/Desktop.h"
#include "support/InstalledEncodings.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

/// "command {key:value}{key:value}", with "-" for what is absent.
QString parsed(const HelpURL& url) {
    QString text = url.command().value_or("-") + ' ';
    const auto arguments = url.arguments();
    // Absent arguments print as "-", while a present but empty set prints nothing, so "search -"
    // and "search " are different results. Keys are expected in sorted order, bookid before
    // search.
    if (!arguments)
        return text + '-';
    for (const auto [key, value] : arguments->asKeyValueRange())
        text += '{' + key + ':' + value + '}';
    return text;
}

// A null fromQUrl means that both ways of building the URL give the same result.
struct Case {
    const char* text;
    const char* expected;
    /// What a HelpURL made from a QUrl gives, as the callers make it, where that differs.
    const char* fromQUrl = nullptr;
};

// Every text is parsed twice, so whatever parsing logs appears twice. The encoding list is empty,
// which leaves UTF-8 as the one reading of escapes.
void expectParses(std::initializer_list<Case> cases) {
    for (const Case& test : cases) {
        EXPECT_EQ(parsed(HelpURL::fromText(test.text, {})), test.expected) << test.text;
        EXPECT_EQ(parsed(HelpURL(QUrl(test.text), {})),
                  QString(test.fromQUrl ? test.fromQUrl : test.expected))
            << "as a QUrl: " << test.text;
    }
}

// The command runs up to the equals sign and keeps its case, while the argument key is in lower
// case. A space before the sign becomes part of the command, which is then not recognised: "search
// " has no arguments. %3D is decoded before the split, so it counts as an equals sign. RunScript
// gets no arguments, although runscript does, and goto_helpcenter yields "user" whatever value was
// asked for.
TEST(HelpURL, FindsTheCommand) {
    expectParses({
        {"", "- -"},
        {"http://host/?search=x", "- -"},
        {"help:", "- -"},
        {"help:=x", "- -"},
        {"help:unknown=x", "unknown -"},
        {"help:search", "search -"},
        {"help:search =x", "search  -"},
        {"HELP: Search=x", "Search {search:x}"},
        {"help:RunScript=x.js", "RunScript -"},
        {"help:anchor%3Dlumdx002", "anchor {anchor:lumdx002}"},
        {"help:goto_helpcenter=developer", "goto_helpcenter {goto_helpcenter:user}"},
    });
}

// Key words match in any case and with spaces around their equals sign, and an empty value leaves
// its key out. A quote after a leading space is kept, so " 'foo'" becomes 'foo with just the
// closing quote removed. A script path is decoded twice: %2520 becomes %20 and then a space.
TEST(HelpURL, SplitsAValueFromItsOptionalKey) {
    expectParses({
        {"help:search='foo'&bookid='Mail Help'", "search {bookid:Mail Help}{search:foo}"},
        {"help:search=foo  BookID = Mail", "search {bookid:Mail}{search:foo}"},
        {"help:search= 'foo'", "search {search:'foo}"},
        {"help:search=bookid=Mail", "search {bookid:Mail}"},
        // QUrl takes every "%" literally once one of them is.
        {"help:search=%22a+b%20100%%22&bookid=''", "search {search:a+b 100%}",
         "search {search:%22a+b%20100%%22}"},
        {"help:search='", "search "},
        {"help:searchall=", "searchall "},
        {"help:searchall='a bookid=b'", "searchall {searchall:a bookid=b}"},
        {"help:openbook=Mail Help&file=:Pages:a.html",
         "openbook {file:Pages/a.html}{openbook:Mail Help}"},
        {"help:openbook=A:B file =x", "openbook {openbook:A:B file =x}"},
        {"help:runscript=Mail/a%2520b.js string='x:y'",
         "runscript {runscript:Mail/a b.js}{string:x:y}"},
    });
}

// The letters "string" inside substring.js must not start an argument; the search has to go on to
// the later string= that does. In the same way "another" contains "other" and is left alone.
TEST(HelpURL, AKeyWordCountsOnlyBeforeAnEqualsSign) {
    expectParses({
        {"help:runscript=substring.js", "runscript {runscript:substring.js}"},
        {"help:runscript=substring.js&string=a", "runscript {runscript:substring.js}{string:a}"},
        {"help:search=bookid", "search {search:bookid}"},
        {"help:topic_list=another template", "topic_list {topic_list:another template}"},
        {"help:topic_list=a&template=template.htm&other=b",
         "topic_list {other:b}{template:template.htm}{topic_list:a}"},
    });
}

// Out of order, keys swallow each other. In a&other=x&bookid=Mail the topic_list value stops at
// bookid and so contains other=x, while other runs to the end and takes bookid=Mail with it.
TEST(HelpURL, ReadsATopicListsKeysInTheirFixedOrder) {
    expectParses({
        {"help:topic_list='a' bookid='B' template=t.htm stylesheet=s.css other=' o' ",
         "topic_list {bookid:B}{other:' o' }{stylesheet:s.css}{template:t.htm}{topic_list:a}"},
        {"help:topic_list=a&other=x&bookid=Mail",
         "topic_list {other:x&bookid=Mail}{topic_list:a&other=x}"},
        {"help:topic_list= bookid=Mail&other=", "topic_list {other:}"},
    });
}

// A trailing slash and the fragment are dropped, and an empty host reads as localhost.
TEST(HelpURL, ReadsAFileLocation) {
    expectParses({
        {"help://", "// {//:}"},
        // QUrl refuses a space in a host, and writes a host in lower case.
        {"help://My Books/x/", "// {//:My Books/x}", "- -"},
        {"help://Books/x/", "// {//:Books/x}", "// {//:books/x}"},
        {"help:///Books/a%20b.html#top", "// {//:localhost/Books/a b.html#top}"},
    });
}

TEST(HelpURL, OpenGuideIsOnlyLogged) {
    const test::LogCapture log;
    expectParses({{"help:openguide=x", "openguide -"}});
    // Once for the text and once for the QUrl.
    const QString deprecated = "help:openguide URLs are deprecated.";
    EXPECT_THAT(log.lines(), testing::ElementsAre(deprecated, deprecated));
}

TEST(HelpURL, EscapesAreUTF8OrElseInTheFirstInstalledEncodingThatFits) {
    // An é that is valid UTF-8 comes back decomposed, as e and a combining accent, whereas the
    // fallback encodings below give the single character.
    EXPECT_EQ(parsed(HelpURL(QUrl("help:search=caf\u00e9"), {})), "search {search:cafe\u0301}");

    const QUrl latin1("help:search=caf%E9");
    // The order decides. UTF-16 and Shift JIS are passed over, the latter because E9 at the end is
    // the first half of a two-byte character, and Latin1 is the first to fit.
    const QList encodings{TextEncoding::UTF16, TextEncoding::ShiftJIS, TextEncoding::Latin1,
                          TextEncoding::Western};
    EXPECT_EQ(parsed(HelpURL(latin1, {})), "- -");
    EXPECT_EQ(parsed(HelpURL(latin1, encodings)), "search {search:caf\u00e9}");
    // The registry's own list, as the callers pass it.
    EXPECT_EQ(parsed(helpURLOf(latin1)), "- -");
    // Puts the list in place of the registry's own, so helpURLOf() now succeeds on the URL it
    // refused a line earlier.
    const test::InstalledEncodings installed(encodings);
    EXPECT_EQ(parsed(helpURLOf(latin1)), "search {search:caf\u00e9}");
}

// A colon path has its colons turned into slashes, loses a leading one and keeps %20 as it stands.
// The last text is taken as a URL path instead: %20 is decoded and the colon stays.
TEST(HelpURLUtilityMethods, ConvertsColonPathsAndDecodesOthers) {
    EXPECT_EQ(pathFromPartialURLOrHFSPath(":Scripts:a/b%20"), "Scripts/a/b%20");
    EXPECT_EQ(pathFromPartialURLOrHFSPath("Disk:Folder:file"), "Disk/Folder/file");
    EXPECT_EQ(pathFromPartialURLOrHFSPath("a/b:c%20d"), "a/b:c d");
}

TEST(HelpURLHandle, TakesHelpURLsAndKeepsOneHandleForEach) {
    const QUrl url("HELP:anchor=x");
    EXPECT_TRUE(HelpURLHandle::canInitWithURL(url));
    EXPECT_FALSE(HelpURLHandle::canInitWithURL(QUrl("file:///x")));

    const HelpURLHandle* handle = HelpURLHandle::cachedHandleForURL(url);
    // Asking for another URL in between shows that a new handle does not displace the first, which
    // is then compared by address.
    EXPECT_NE(HelpURLHandle::cachedHandleForURL(QUrl("help:anchor=y")), handle);
    EXPECT_EQ(HelpURLHandle::cachedHandleForURL(url), handle);
    EXPECT_EQ(HelpURLHandle::cachedHandleForURL({}), nullptr);
}

} // namespace
} // namespace vandrel
