// A page, through everything that reads pages but the web engine.

#include "Target.h"
#include "help/library/model/HTMLHeadParser.h"
#include "help/library/model/IdxTextEncoder.h"
#include "help/library/util/HTMLEntities.h"
#include "indexer/IdxText.h"
#include "indexer/MarkupScanner.h"
#include "indexer/PageParser.h"
#include "platform/desktop/Markup.h"
#include "support/Installation.h"
#include "toolkit/analysis/library/TKQDAnalysis.h"
#include "toolkit/html/HTMLParser.h"
#include "toolkit/html/TRECTextFolderCorpus.h"
#include "toolkit/query/abstract/QXANSISentenceParser.h"

#include <libxml/HTMLparser.h>

#include <array>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace vandrel::fuzz {
namespace {

// Passes one input, as the bytes of a page, to a series of readers and checks what must hold
// whatever the bytes are. PageTarget::run sets the order: the token, corpus and sentence readers
// have to end and stay inside the text, while index and scanTidily compare a strict reading with a
// tolerant one. For that comparison, Transcript records the events of both parsers in one form.
// The readers called last have no condition on their results.
void tokenize(std::string_view page) {
    ByteStream bytes(page);
    HTMLParser parser(bytes);
    // The count starts at 1 and is compared after a token has come, so a page of 5 bytes may give
    // five tokens and fails on the sixth. An empty page may give none.
    for (std::size_t count = 1; parser.GetNextToken(); ++count)
        require(count <= page.size(), "the tokens end");
}

void readPageText(std::string_view page) {
    // The corpus reads from a folder, so the page has to be on disk before it can be located and
    // looked up.
    const os::FileSpec file = *os::LocateItem(writeScratchFile("page.html", page).toStdString());
    TRECTextFolderCorpus corpus(file.parent);
    corpus.SetFileMembers(*os::LookUp(file));

    const auto size = static_cast<std::uint32_t>(page.size());
    // For a page of 101 bytes the pairs are {0, 101} and {50, 101}: the second repeats part of the
    // first, hence the limit of twice the page size below.
    const auto text = corpus.GetDocText(
        TRECTextFolderDoc("", "", 0, {.text = {0, size}, .second = {size / 2, size}}));
    // Text longer than 61 bytes cannot come in one call, so the reader has to go on from where it
    // stopped.
    std::array<std::uint8_t, 61> buffer;
    std::size_t length = 0;
    // A count of zero ends the loop. Any other adds at least one byte to the sum, so text without
    // an end is sure to pass the limit.
    while (const std::uint32_t count = text->GetNextBuffer(buffer))
        require((length += count) <= 2 * page.size(), "the text is no longer than its ranges");
}

void cutIntoSentences(std::string_view page, const QString& abbreviations, bool removeReturns) {
    std::vector<char> text(page.begin(), page.end());
    QXANSISentenceParser parser(text, abbreviations.toStdString(), removeReturns);
    // Taken from the input's length, so that the same input always runs the same way: 10 bytes set
    // it, 11 clear it.
    parser.SetRequiredUpper(page.size() % 2 == 0);
    for (std::size_t count = 1; parser.GetNextExtent(); ++count) {
        require(count <= text.size(), "the sentences end");
        // An extent may end exactly where the text does: in 10 bytes, start 4 with length 6 passes
        // and length 7 fails.
        require(parser.GetStartOfExtent().value() + parser.GetExtentLength() <= text.size(),
                "a sentence lies inside the text");
    }
}

/// What a reader of markup hears, each run of text in one piece.
class Transcript final : public indexer::MarkupSink {
public:
    // Attributes keep the order in which they are reported, so a different order makes a different
    // transcript. An element a with href "b" and name "c" becomes "<a href=b name=c".
    void startElement(std::string_view element,
                      std::span<const indexer::MarkupAttribute> attributes) override {
        std::string event = "<" + std::string(element);
        for (const auto& [name, value] : attributes)
            event.append(" ").append(name).append("=").append(value);
        heard(std::move(event));
    }
    void endElement(std::string_view element) override { heard("</" + std::string(element)); }
    // Only collected here. Parsers may split a run at different places: "ab" then "c" still ends
    // up as the one event "text abc".
    void characters(std::string_view text) override { _text += text; }

    std::vector<std::string> finish() && {
        // The empty event adds nothing itself, but brings out text that no tag has followed.
        heard({});
        return std::move(_events);
    }

private:
    void heard(std::string event) {
        // Waiting text goes in before the tag that ended it, and the exchange leaves _text empty
        // for the next run.
        if (!_text.empty())
            _events.push_back("text " + std::exchange(_text, {}));
        if (!event.empty())
            _events.push_back(std::move(event));
    }

    std::vector<std::string> _events;
    std::string _text;
};

/// What libxml2's tolerant parser tells, with the indexer's options.
std::vector<std::string> tolerantTranscript(std::string_view page) {
    // Callbacks left null are skipped by libxml2, so what they would report, such as comments, is
    // in no transcript.
    htmlSAXHandler handler{};
    // libxml2 takes plain function pointers, so the lambdas capture nothing. They reach the
    // transcript through the context's _private field.
    handler.startElement = [](void* parser, const xmlChar* name, const xmlChar** attributes) {
        // An attribute written without a value has a null one; it is recorded like an empty value.
        const auto text = [](const xmlChar* bytes) {
            return std::string_view(bytes ? reinterpret_cast<const char*>(bytes) : "");
        };
        // Names and values by turns.
        std::vector<indexer::MarkupAttribute> list;
        // The array itself is null for an element without attributes, and otherwise ends with a
        // null name. A null value does not end it.
        for (const xmlChar** entry = attributes; entry && *entry; entry += 2)
            list.push_back({text(entry[0]), text(entry[1])});
        static_cast<Transcript*>(static_cast<htmlParserCtxt*>(parser)->_private)
            ->startElement(text(name), list);
    };
    handler.endElement = [](void* parser, const xmlChar* name) {
        static_cast<Transcript*>(static_cast<htmlParserCtxt*>(parser)->_private)
            ->endElement(reinterpret_cast<const char*>(name));
    };
    // The text has no terminating null, so the length has to go with it.
    handler.characters = [](void* parser, const xmlChar* text, int length) {
        static_cast<Transcript*>(static_cast<htmlParserCtxt*>(parser)->_private)
            ->characters({reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)});
    };
    // Whitespace that libxml2 sets apart counts as ordinary text here.
    handler.ignorableWhitespace = handler.characters;
    Transcript heard;
    htmlParserCtxt* parser = htmlNewParserCtxt();
    require(parser != nullptr, "a parser is made");
    *parser->sax = handler;
    // Has to be set before the read, which calls the handlers. The transcript outlives the parser.
    parser->_private = &heard;
    // The handler has no callback that builds a tree, so the events are the whole result. The cast
    // to int relies on the size check in scanTidily.
    htmlCtxtReadMemory(parser, page.data(), static_cast<int>(page.size()), nullptr, "UTF-8",
                       HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                           HTML_PARSE_NONET | HTML_PARSE_IGNORE_ENC | int{XML_PARSE_HUGE});
    htmlFreeParserCtxt(parser);
    return std::move(heard).finish();
}

/// Event by event, not only in the page that the indexer keeps.
void scanTidily(std::string_view page) {
    // The tolerant parser takes an int length and is told that the bytes are UTF-8, so other pages
    // are not compared.
    if (page.size() > INT_MAX || page.find('\0') != page.npos ||
        !QByteArrayView(page.data(), std::ssize(page)).isValidUtf8())
        return;
    Transcript scanned;
    // When the scanner declines a page, whatever it has told by then is dropped and nothing is
    // compared.
    if (indexer::scanTidyPage(page, scanned)) {
        require(std::move(scanned).finish() == tolerantTranscript(page),
                "the tidy scanner tells what the tolerant parser tells");
    }
}

void index(const QByteArray& bytes) {
    constexpr std::size_t room = 40;
    indexer::Page page;
    try {
        // Only a PageError is an accepted refusal; any other exception leaves this function.
        page = indexer::parsePage("page.html", bytes);
    } catch (const indexer::PageError&) {
        // Left out of an index, with a warning.
        return;
    }
    // Outside the try block: once parsePage has accepted a page, a refusal by the tolerant parser
    // is not excused.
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
        // End tags that the tolerant parser takes for granted or ignores, and references that it
        // keeps as they are written.
        const QByteArray untidy =
            "<html><head><title>t</title><body><ul><li>a<li>b</ul><p>c<p>d<table><tr><td>e<td>f"
            "</table></li></span><div><p>g<b>h</div><script></b>x</script><select><option>i"
            "<option>j</select>&lsqb;k&rsqb; f(&p, 0) &sup1. &amp x&lt3 &foo; <a "
            "href='?a&b;c'>l</a>";
        // The last seed needs its length of 10, since it contains null bytes: without it, the
        // array would end after the third byte.
        return QByteArrayList{untidy} + resourceFiles("*.htm") +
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
        scanTidily(input);
        const HTMLHeadParser head(bytesOf(input), "page.html");
        tidiedXML(textOf(input));
        QBStringCopyConvertingHTMLEntityCharacters(textOf(input));
    }

private:
    // Declared before _abbreviations, so it is set up before that file is written and goes away
    // after the path does.
    test::Installation _installation;
    // The path of the file, not its contents; it is written once and used for every input.
    QString _abbreviations = writeScratchFile("abbreviations", "dr.\ne.g.\np.\n");
};

} // namespace

std::unique_ptr<Target> makePageTarget() {
    return std::make_unique<PageTarget>();
}

} // namespace vandrel::fuzz
