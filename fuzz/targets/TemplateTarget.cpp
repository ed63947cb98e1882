// A template, filled as a table of contents, a result page and a topic list.

#include "Target.h"
#include "help/library/contents/BookTOCGenerator.h"
#include "help/library/contents/TOCWriter.h"
#include "help/search/pages/HitTemplate.h"
#include "support/Installation.h"

namespace vandrel::fuzz {
namespace {

/// Every value holds this, and no page may.
constexpr char kPlanted[] = "<planted>";

// Fills one template in four ways, with values that all contain kPlanted, and checks that this
// text never comes out as it stands. The constructor prepares the chapter and the hit once; run
// changes only the template.
class TemplateTarget final : public Target {
public:
    TemplateTarget() {
        const QString book = test::Installation::elsewhere("Book");
        // The title also contains OrvexURL, so a value that looks like one of the template's own
        // words is filled in as well.
        const test::FixtureBook chapter(book + "/Chapter", QString("É あ OrvexURL") + kPlanted,
                                        {{"OrvexTarget", kPlanted}});
        _chapters = std::make_shared<BookTOCGenerator>(book);
        // Without a chapter there would be no planted title to look for, and the check in run
        // would prove nothing.
        require(!_chapters->tocEntries().empty(), "the book has a chapter");

        _hit.setTitle(kPlanted);
        _hit.setAbstract(kPlanted);
        _hit.setURL(QUrl::fromLocalFile(book + kPlanted));
        _hit.setBook(kPlanted);
        _hit.setFont(kPlanted);
        _hit.setRelevance(0.5F);
    }

    QByteArrayList seeds() override {
        QByteArrayList seeds = resourceFiles("*.htm");
        for (const QByteArray charset : {"iso-8859-1", "Shift_JIS", "euc-kr", "iso-2022-jp"}) {
            seeds += "<meta content=\"text/html; charset=" + charset +
                     "\"><!-- OrvexTOCRowBegin -->OrvexTitle OrvexTarget<!-- OrvexTOCRowEnd -->";
        }
        return seeds;
    }

    void run(std::string_view input) override {
        const QString path = writeScratchFile("template.htm", input);
        // A template that cannot be read counts as an empty one.
        const QString text = readTemplate(path).value_or(QString());

        // Collects two tables of contents and two hit pages, so that one search at the end covers
        // them all.
        QString pages;
        for (const TOCType type : {TOCType::HelpCenter, TOCType::Book}) {
            TOCWriter writer(TOCType::Book, _chapters);
            writer.setTocType(type);
            writer.setTemplateFilePath(path);
            pages += QString::fromUtf8(writer.generatedHTML());
        }
        // The same hit is given twice, so the template has to be filled for more than one result.
        for (const char* prefix : {"OrvexSearchResults", "OrvexTopicList"})
            pages += HitTemplate(text, prefix).fill({_hit, _hit});

        // A template can put the word together itself, from pieces around an empty value.
        if (!text.contains("<pl") && !text.contains("ted>"))
            require(!pages.contains(kPlanted), "a value is never markup");
    }

private:
    test::Installation _installation;
    std::shared_ptr<TOCGenerator> _chapters;
    SearchResult _hit;
};

} // namespace

std::unique_ptr<Target> makeTemplateTarget() {
    return std::make_unique<TemplateTarget>();
}

} // namespace vandrel::fuzz
