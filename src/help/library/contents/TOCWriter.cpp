/*
 * Makes an HTML page from a template by repeating its row once for each entry of a TOCGenerator.
 * The type decides which template is used and which placeholders a row has. For the Help Center,
 * setting the data source also enters its books in the registry at once, whether or not a page is
 * ever generated. The first page that is not empty is kept and returned from then on, so after a
 * change in the generator HelpCenterUpkeep makes a new writer.
 */
#include "help/library/contents/TOCWriter.h"

#include "help/library/contents/MetaTags.h"
#include "help/library/contents/TOCGenerator.h"
#include "help/library/contents/TemplateFiles.h"
#include "help/library/model/Chapter.h"
#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpFileLimits.h"
#include "help/library/util/HTMLMIMETagMethods.h"
#include "help/library/util/HTMLTemplate.h"
#include "help/library/util/TextScanner.h"
#include "platform/desktop/Bundle.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/SpecialFolders.h"

#include <vandrel/FrameworkException.h>

#include <QFileInfo>

namespace vandrel {
namespace {

constexpr QLatin1StringView HELP_CENTER_TEMPLATE_FILE("hlpcntrtmpl");
constexpr QLatin1StringView DEVELOPER_HELP_CENTER_TEMPLATE_FILE("devhlpcntrtmpl");
constexpr QLatin1StringView HELP_CENTER_TITLE_GRAPHIC("hc");
constexpr QLatin1StringView GRAPHIC_FILE_SUFFIX("gif");

// The markers include the comment's opener but not its end, which findRowText() steps over itself.
constexpr QLatin1StringView ORVEX_TOC_ROW_BEGIN("<!-- OrvexTOCRowBegin");
constexpr QLatin1StringView ORVEX_TOC_ROW_END("<!-- OrvexTOCRowEnd");
constexpr QLatin1StringView ORVEX_DEVELOPER_ROW_BEGIN("<!-- OrvexDeveloperRowBegin");
constexpr QLatin1StringView ORVEX_DEVELOPER_ROW_END("<!-- OrvexDeveloperRowEnd");
constexpr QLatin1StringView ORVEX_MAIN_TOC_TITLE_IMAGE("OrvexMainTOCTitleImage");
constexpr QLatin1StringView ORVEX_GENERIC_ICON_IMAGE("OrvexGenericIconImage");

// A book brings its own template, so its type has no path here and the caller sets one.
QString templateOfType(TOCType type) {
    if (type == TOCType::Book)
        return {};
    const bool forDevelopers = type == TOCType::DeveloperHelpCenter;
    return Bundle::framework().pathForResource(forDevelopers ? DEVELOPER_HELP_CENTER_TEMPLATE_FILE
                                                             : HELP_CENTER_TEMPLATE_FILE,
                                               TEMPLATE_FILE_SUFFIX);
}

// The casts tell the kinds of entry apart. Values that an entry's kind does not have are set to
// empty text, so an entry that is neither book nor chapter still makes a row.
Placeholders rowValues(const TOCEntry& entry, TOCType type) {
    const auto* book = dynamic_cast<const HelpBook*>(&entry);
    const auto* chapter = dynamic_cast<const Chapter*>(&entry);
    // A book's link leads to its start page, which can differ from the title page that describes
    // it.
    const QUrl url = book ? book->startPageURL() : entry.url();

    Placeholders values;
    values.setText(ORVEX_TITLE, entry.title());
    values.setText(ORVEX_URL, url.toString(QUrl::FullyEncoded));
    if (type == TOCType::Book) {
        values.setText(ORVEX_TARGET, chapter ? chapter->target() : QString());
    } else {
        values.setText(ORVEX_FONT, book ? book->font() : QString());
        values.setText(ORVEX_SEARCH_RESULTS_FONT, book ? book->searchResultsFont() : QString());
        values.setText(ORVEX_ICON, book ? book->icon().toString(QUrl::FullyEncoded) : QString());
    }
    return values;
}

QString withoutDeveloperBlock(QString page) {
    TextScanner scanner(page);
    if (scanner.scanUpTo(ORVEX_DEVELOPER_ROW_BEGIN).isEmpty())
        return page;
    const QString block = scanner.scanUpTo(ORVEX_DEVELOPER_ROW_END);
    if (block.isEmpty())
        return page;
    // The block begins with its opening marker, so adding the end marker and its " -->" makes the
    // removal take both comments along. If the end marker is missing, this text is not in the page
    // and nothing is removed.
    const QString whole = block + ORVEX_DEVELOPER_ROW_END + " -->";
    if (const qsizetype position = findInTemplate(page, whole); position >= 0)
        page.remove(position, whole.size());
    return page;
}

QString withHelpCenterParts(QString page) {
    if (findSpecialFolder(FolderDomain::System, FolderKind::DeveloperHelp, false).isEmpty())
        page = withoutDeveloperBlock(std::move(page));
    const Bundle resources = Bundle::framework();
    // The templates put the paths into "file://" URLs, where a "#" or "%" in the folder of the
    // installation would be taken for a part of the URL.
    const auto imagePath = [&](const QString& name) {
        // Slashes are left alone so that the result is still a path: "/Opt/A#1/hc.gif" becomes
        // "/Opt/A%231/hc.gif".
        return QString::fromLatin1(
            QUrl::toPercentEncoding(resources.pathForResource(name, GRAPHIC_FILE_SUFFIX), "/"));
    };
    return Placeholders()
        .setText(ORVEX_MAIN_TOC_TITLE_IMAGE, imagePath(HELP_CENTER_TITLE_GRAPHIC))
        .setText(ORVEX_GENERIC_ICON_IMAGE, imagePath(ORVEX_ICON_DEFAULT_VALUE))
        .fill(page);
}

} // namespace

TOCWriter::TOCWriter(TOCType type, std::shared_ptr<TOCGenerator> dataSource)
    : _tocType(type), _templateFilePath(templateOfType(type)) {
    // Comes after the type is set, because _cacheDataSource() reads it.
    setDataSource(std::move(dataSource));
}

TOCWriter::TOCWriter(std::shared_ptr<TOCGenerator> dataSource)
    : TOCWriter(TOCType::HelpCenter, std::move(dataSource)) {}

void TOCWriter::setDataSource(std::shared_ptr<TOCGenerator> dataSource) {
    _dataSource = std::move(dataSource);
    _cacheDataSource();
}

void TOCWriter::_cacheDataSource() const {
    // Writers for a single book are made while the Help Center's books are still being searched
    // for. Without this test each of them would hand the registry a list of books with none in it.
    if (!_dataSource || _tocType != TOCType::HelpCenter)
        return;
    std::vector<HelpBook> books;
    for (const auto& entry : _dataSource->tocEntries()) {
        // The books are copied because the generator keeps its entries and goes on using them for
        // later pages.
        if (const auto* book = dynamic_cast<const HelpBook*>(entry.get()))
            books.push_back(*book);
    }
    CacheController::sharedCacheController().replaceUserBooks(std::move(books));
}

QByteArray TOCWriter::generatedHTML() {
    // An empty result is not remembered as final: the next call tries the template again.
    if (_generatedHTML.isEmpty())
        _generate();
    return _generatedHTML;
}

void TOCWriter::_generate() {
    if (!_dataSource) {
        throw FrameworkException(
            "NoDataSource", "TOCWriter must have valid _dataSource set before generating HTML.");
    }
    // A book's template lies in its folder, which is not registered yet when it is first read.
    const QStringList limits = helpFolders() << QFileInfo(_templateFilePath).path();
    // A template that cannot be read or decoded ends as an empty page, not as an exception.
    const QByteArray bytes = readHelpFile(_templateFilePath, limits).value_or(QByteArray());
    QString page = htmlStringFromData(bytes).value_or(QString());
    const std::optional<QString> rowText =
        findRowText(page, ORVEX_TOC_ROW_BEGIN, ORVEX_TOC_ROW_END);
    // The generated page then stays empty, which MainTOCGenerator and HelpCenterUpkeep both take
    // as a sign to write nothing.
    if (page.isEmpty() || !rowText)
        return;

    // A template without a row has an empty row text. That is no failure: the page is still made,
    // but it shows no entries.
    QString rows;
    for (const auto& entry : _dataSource->tocEntries())
        rows += rowValues(*entry, _tocType).fill(*rowText);
    if (_tocType == TOCType::HelpCenter)
        page = withHelpCenterParts(std::move(page));
    _generatedHTML =
        dataFromHTMLStringUsingReferences(Placeholders().fillAroundRows(page, *rowText, rows));
}

// Gives the number of entries and bytes instead of the contents, and works without a data source
// too.
QString TOCWriter::description() const {
    const QString source =
        _dataSource ? QString("<TOCGenerator: %1 entries>").arg(_dataSource->tocEntries().size())
                    : QString("(null)");
    return QStringLiteral("<TOCWriter>\n \t\t\t_dataSource: %1\n         \t_tocType: %2\n"
                          "         \t_templateFilePath: %3\n \t\t\t_generatedHTML: %4\n")
        .arg(source, QString::number(static_cast<std::int32_t>(_tocType)), _templateFilePath,
             QString("<%1 bytes>").arg(_generatedHTML.size()));
}

} // namespace vandrel
