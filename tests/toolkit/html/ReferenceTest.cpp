/*
 * Checks the URL, link and title that a search result shows for a page. A reference joins a
 * prefix, the document's folder and name, and its anchor into an escaped URL, and takes the title
 * from the file or else from the document. The last test goes through a ranked hit, whose index
 * leads to the corpus and so to the page.
 */
#include "support/Raised.h"
#include "support/Records.h"
#include "support/TempFolder.h"
#include "toolkit/analysis/SimpleAnalysis.h"
#include "toolkit/html/TRECResult.h"
#include "toolkit/index/inverted/InvertedIndex.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using namespace test;
using testing::EndsWith;

class ReferenceTest : public testing::Test {
protected:
    /// The URL, or the message raised in its place.
    std::string URL(std::string_view prefix, std::string_view folder, std::string_view name,
                    const char* anchor = "") const {
        const TRECTextFolderDoc doc(folder, name, 0, {.anchor = anchor});
        try {
            TRECTextFolderReference reference(doc, corpus, prefix);
            // Asked for twice so that a second call is shown to return the same URL and not one
            // built onto the first.
            reference.GetURL();
            return std::string(reference.GetURL());
        } catch (const QXException& failure) {
            return failure.What();
        }
    }

    TempFolder temp;
    TRECTextFolderCorpus corpus{*os::LocateFolder(temp.Path())};
};

TEST_F(ReferenceTest, MakesAnEscapedURL) {
    EXPECT_EQ(URL("file:///x/", "sub", "a.html"), "file:///x//sub/a.html");
    EXPECT_EQ(URL("file:///x/", ":sub", "a.html", "top"), "file:///x/sub/a.html#top");
    // Bytes are escaped as they are stored, without conversion: 8E becomes %8E. A '#' in a name
    // has to be escaped, as a bare one would start the anchor.
    EXPECT_EQ(URL("x/", "", "a \x8E?#~@&=$-_.+!*'(),"), "x/a%20%8E%3F%23%7E@&=$-_.+!*'(),");
}

TEST_F(ReferenceTest, RefusesAURLThatDoesNotFit) {
    // A URL may have 1023 characters: 1020 + "a#b" just fits, "a#bc" makes 1024. Escapes count at
    // full length, so "a " takes four and is refused too.
    const std::string prefix(1020, 'p');
    const char* tooLong = "URL path got too long. Check your folder hierarchy!";
    EXPECT_EQ(URL(prefix, "", "a", "b"), prefix + "a#b");
    EXPECT_EQ(URL(prefix, "", "a", "bc"), tooLong);
    EXPECT_EQ(URL(prefix, "", "a "), tooLong);
    EXPECT_EQ(URL(prefix + "pppp", "", "a"), "urlPrefixLength is too large!");
    EXPECT_EQ(URL("", "", "a"), "Missing URL prefix!");
}

TEST_F(ReferenceTest, RefusesAPathThatWouldLeaveThePrefix) {
    EXPECT_EQ(URL("x/", ":..", "a"), "error resolving a relative path!");
    EXPECT_EQ(URL("x/", "", "../a"), "error resolving a relative path!");
}

TEST_F(ReferenceTest, ALinkPlantsNoMarkup) {
    // The quote in the anchor must not end the href attribute. An entity already in the title is
    // left as it is. No file "a" exists, so the title is the stored one.
    const TRECTextFolderDoc doc("", "a", 0, {.title = "<b>Caf&#233;", .anchor = "\"><i"});
    EXPECT_EQ(TRECTextFolderReference(doc, corpus, "x/").GetLink(),
              "<a href=\"x/a#&quot;&gt;&lt;i\">&lt;b&gt;Caf&#233;</a>");
}

TEST_F(ReferenceTest, TakesTheTitleFromThePageWhenPlainMarkupLeadsToIt) {
    // The page's own title counts if html comes first and nothing but text, head or meta tags
    // stand before it; it is cut at 80 characters. With link, body or </head> in between, or an
    // empty title, the stored one is used.
    const std::pair<std::string, std::string> cases[] = {
        {" <!DOCTYPE html PUBLIC \"x\">\n<html><head><meta a=b>x<title>Read</title>", "Read"},
        {"<html><meta charset='x'/><title>" + std::string(100, 't'), std::string(80, 't')},
        {"<head><title>No", "Stored"},
        {"<html><link><title>No", "Stored"},
        {"<html></head><title>No", "Stored"},
        {"<html><body><title>No", "Stored"},
        {"<html><title></title>No", "Stored"},
        {"", "Stored"},
    };
    const TRECTextFolderDoc doc(":sub", "page", 0, {.title = "Stored"});
    // Has to run before the loop, whose first Write creates the folder "sub".
    EXPECT_THAT(Raised([&] { TRECTextFolderReference(doc, corpus, "x").GetTitle(); }),
                EndsWith("error resolving a relative path!"));
    for (const auto& [page, title] : cases) {
        temp.Write("sub/page", page);
        EXPECT_EQ(TRECTextFolderReference(doc, corpus, "x").GetTitle(), title) << page;
    }
}

TEST_F(ReferenceTest, AResultFindsItsPageThroughTheIndexOfItsHit) {
    temp.Write("a b.html", "<html><title>Read</title>");
    const ScratchBlock scratch;
    // The index is neither initialized nor filled; the hit needs it just to reach its corpus.
    InvertedIndex index(*scratch.storage, std::make_unique<TRECTextFolderCorpus>(corpus.GetRoot()),
                        std::make_unique<SimpleAnalysis>());
    const RankedHit hit(&index, TRECTextFolderDoc("", "a b.html", 0, {.abstract = "In short"}), 1);

    TRECResult result(hit, "x/");
    EXPECT_EQ(result.GetURL(), "x/a%20b.html");
    EXPECT_EQ(result.GetTitle(), "Read");
    EXPECT_EQ(result.GetAbstract(), "In short");
}

} // namespace
} // namespace vandrel
