// A page, through everything that reads pages but the web engine.

#include "Target.h"
#include "help/library/model/HTMLHeadParser.h"
#include "help/library/model/IdxTextEncoder.h"
#include "help/library/util/HTMLEntities.h"
#include "indexer/IdxText.h"
#include "indexer/PageParser.h"
#include "platform/desktop/Markup.h"
#include "support/Installation.h"
#include "toolkit/analysis/library/TKQDAnalysis.h"
#include "toolkit/html/HTMLParser.h"
#include "toolkit/html/TRECTextFolderCorpus.h"
#include "toolkit/query/abstract/QXANSISentenceParser.h"

#include <array>

namespace vandrel::fuzz {
namespace {

void tokenize(std::string_view page) {
    ByteStream bytes(page);
    HTMLParser parser(bytes);
    for (std::size_t count = 1; parser.GetNextToken(); ++count)
        require(count <= page.size(), "the tokens end");
}

void readPageText(std::string_view page) {
    const os::FileSpec file = *os::LocateItem(writeScratchFile("page.html", page).toStdString());
    TRECTextFolderCorpus corpus(file.parent);
    corpus.SetFileMembers(*os::LookUp(file));

    const auto size = static_cast<std::uint32_t>(page.size());
    const auto text = corpus.GetDocText(
        TRECTextFolderDoc("", "", 0, {.text = {0, size}, .second = {size / 2, size}}));
    std::array<std::uint8_t, 61> buffer;
    std::size_t length = 0;
    while (const std::uint32_t count = text->GetNextBuffer(buffer))
        require((length += count) <= 2 * page.size(), "the text is no longer than its ranges");
}

void cutIntoSentences(std::string_view page, const QString& abbreviations, bool removeReturns) {
    std::vector<char> text(page.begin(), page.end());
    QXANSISentenceParser parser(text, abbreviations.toStdString(), removeReturns);
    parser.SetRequiredUpper(page.size() % 2 == 0);
    for (std::size_t count = 1; parser.GetNextExtent(); ++count) {
        require(count <= text.size(), "the sentences end");
        require(parser.GetStartOfExtent().value() + parser.GetExtentLength() <= text.size(),
                "a sentence lies inside the text");
    }
}

void index(const QByteArray& bytes) {
    constexpr std::size_t room = 40;
    indexer::Page page;
    try {
        page = indexer::parsePage("page.html", bytes);
    } catch (const indexer::PageError&) {
        // Left out of an index, with a warning.
        return;
    }
    const indexer::Page tolerant = indexer::parsePageTolerantly("page.html", bytes);
    require(page.title == tolerant.title && page.abstract == tolerant.abstract &&
                page.text == tolerant.text && page.anchors == tolerant.anchors,
            "a tidy page reads as the tolerant parser reads it");
    IdxTextEncoder(KQDEnglAnalysisType).encode(page.text);
    require(indexer::asciiWithReferences(page.title, room).size() <= room, "a title is cut to fit");
}

class PageTarget final : public Target {
public:
    QByteArrayList seeds() override {
        const QByteArray page = test::htmlPage(
            "Café & more",
            "<!-- note --><a name=top href='a.html'>Dr. J. Smith said: \"Stop!\" Did he... &#233;"
            "&eacute;&#x41;?</a><br/>\r\r(See p. 3.5, e.g. this.)\n\n<script>x<y</script>",
            {{"OrvexTitle", "Book"}, {"description", "About"}, {"keywords", "a, b"}});
        return resourceFiles("*.htm") +
               QByteArrayList{page,
                              "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><!DOCTYPE html PUBLIC "
                              "\"-//W3C//DTD XHTML 1.0//EN\" \"x.dtd\" [<!ENTITY e \"t\">]><html>"
                              "<head><meta name=\"OrvexTitle\" content=\"&e;\"/></head></html>",
                              "\x83\x77\x83\x8B\x81\x42\x82\xF0\x81\x48 \xB5\xB5\xBF\xF2. \xB0\xCB",
                              QByteArray("\xFF\xFE<\0p\0>\0a\0", 10)};
    }

    void run(std::string_view input) override {
        tokenize(input);
        readPageText(input);
        for (const bool removeReturns : {false, true})
            cutIntoSentences(input, _abbreviations, removeReturns);
        index(bytesOf(input));
        const HTMLHeadParser head(bytesOf(input), "page.html");
        tidiedXML(textOf(input));
        QBStringCopyConvertingHTMLEntityCharacters(textOf(input));
    }

private:
    test::Installation _installation;
    QString _abbreviations = writeScratchFile("abbreviations", "dr.\ne.g.\np.\n");
};

} // namespace

std::unique_ptr<Target> makePageTarget() {
    return std::make_unique<PageTarget>();
}

} // namespace vandrel::fuzz
