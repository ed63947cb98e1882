// A text, through every analysis and as a query in each of the query languages.

#include "Target.h"
#include "platform/desktop/fulltext/FullTextIndexBuilder.h"
#include "support/Raised.h"
#include "toolkit/analysis/OneByteAnalysis.h"
#include "toolkit/analysis/SimpleAnalysis.h"
#include "toolkit/analysis/doublebyte/DoubleByteAnalyses.h"
#include "toolkit/analysis/english/EnglishAnalysis.h"
#include "toolkit/analysis/library/AnalysisGlobals.h"
#include "toolkit/analysis/library/KQDAnalyses.h"
#include "toolkit/corpus/StringDocText.h"
#include "toolkit/corpus/memory/StringCorpus.h"
#include "toolkit/query/inverted/InvertedAccessor.h"

#include <array>

namespace vandrel::fuzz {
namespace {

using test::RaisedCode;

// Runs one input through the text analyses and then as a query against two small indexes. These
// hold the texts below and are built once, in QueryTarget's constructor, so each run only searches
// them. analyse checks that a token stream ends, and analyseInEveryWay calls it for each analysis,
// switching two global flags on the way. Queries whose syntax may be refused go through
// RaisedCode.
constexpr std::array kTexts{"red fox", "red hen", "the fox is printing", "owl"};

std::unique_ptr<QXDocText> docText(std::string_view text) {
    return std::make_unique<StringDocText>(text);
}

void analyse(const QXAnalysis& analysis, std::string_view text) {
    const auto tokens = analysis.MakeTokenStream(docText(text));
    std::size_t count = 0;
    while (const auto token = tokens->GetNextToken()) {
        // Twice the length leaves room for more than one token per byte: 5 bytes allow ten tokens,
        // and an empty text none.
        require(++count <= 2 * text.size(), "the tokens end");
        // Raising is slow, and some streams raise for nearly every span.
        if (count % 16 == 1)
            RaisedCode(
                [&] { tokens->GetTextSpan(token->GetStartPosition(), token->GetEndPosition()); });
    }
}

void analyseInEveryWay(std::string_view text) {
    analyse(SimpleAnalysis(), text);
    analyse(OneByteAnalysis(), text);
    analyse(JapaneseAnalysis(), text);
    analyse(KoreanAnalysis(), text);

    // For 10 bytes a third is 3: bytes 0 to 2 are the stop words, 3 to 5 the dictionary, and the
    // whole input is the text.
    const std::size_t third = text.size() / 3;
    analyse(EnglishAnalysis(/*stopWords=*/docText(text.substr(0, third)),
                            /*dictionary=*/docText(text.substr(third, third))),
            text);

    // Both flags are off when the length is a multiple of 4 and on otherwise: 8 bytes clear them,
    // 9 set them. They have to be set before the analyses below are made.
    JapaneseScriptInstalled = KoreanScriptInstalled = text.size() % 4 != 0;
    for (const FourCharCode type :
         {KQDEnglAnalysisType, KQDEuroAnalysisType, KQDJapaneseAnalysisType, KQDKoreanAnalysisType,
          KQDJKAnalysisType, KQDSimpleAnalysisType})
        analyse(*MakeLibraryAnalysis(type), text);
    // The flags are global, so they are put back for the next input.
    JapaneseScriptInstalled = KoreanScriptInstalled = false;
}

class QueryTarget final : public Target {
public:
    QueryTarget() {
        _storage->Initialize();
        _index.Initialize();
        FullTextIndexBuilder builder;
        for (const char* text : kTexts) {
            _index.AddDoc(std::make_unique<StringDoc>(text));
            builder.add({text, text, text}, QString(text), QString(text));
        }
        // The documents are flushed before the accessor is made over the index.
        _index.Flush();
        _accessor.emplace(std::array{&_index}).Initialize();
        _fullText = FullTextIndex::open(builder.finish());
    }

    QByteArrayList seeds() override {
        return {"(red | owl) & fox ! hen (a b)",
                "+red -hen fox \"red fox\" print* C++ don't",
                "Relational generalizations agreed, hopping ponies; l'\x8Et\x8E 1,000.5 U.S.A.\r\n",
                "the\nof\nand\n\xB4go\nwent\ngone\nthe cat went and has gone",
                "\x83\x77\x83\x8B\x83\x76\x82\xF0\x8C\x9F\x8D\xF5 \xB6\xDE\xB7 \x82\x60\x82\x50",
                "\xB5\xB5\xBF\xF2\xB8\xBB \xB0\xCB\xBB\xF6 help \xA3\xC1",
                "Café ヘルプを検索 도움말"};
    }

    void run(std::string_view input) override {
        analyseInEveryWay(input);
        RaisedCode([&] { _accessor->RankedSearchBoolean(input, 3); });
        RaisedCode([&] { _accessor->RankedSearchRequired(input, 3); });
        // Called without RaisedCode, unlike the two searches above: an exception from here leaves
        // run.
        _accessor->RankedSearch(input, {}, 3, 2);
        _fullText->bestMatches(textOf(input), std::chrono::seconds(1));
        FullTextIndex::uniqueTerms(textOf(input));
    }

private:
    // Has to stay above _index, which is built from it and has to be destroyed first.
    std::unique_ptr<QXStorage> _storage = QXMakeMemStorage();
    InvertedIndex _index{*_storage, std::make_unique<StringCorpus>(FourChars("Text")),
                         std::make_unique<KQDEnglAnalysis>()};
    // Optional because it can be made only after the constructor has filled the index.
    std::optional<InvertedAccessor> _accessor;
    std::unique_ptr<FullTextIndex> _fullText;
};

} // namespace

std::unique_ptr<Target> makeQueryTarget() {
    return std::make_unique<QueryTarget>();
}

} // namespace vandrel::fuzz
