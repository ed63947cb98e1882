/*
 * Reads the arguments of vandrel-index, runs the indexing and turns its outcome into text and an
 * exit status. Arguments are checked in full before indexBook starts, and a bad one travels as a
 * UsageError up to runCommandLine. Results go to `out`, while warnings, errors and progress share
 * `errors`, where progress rewrites a single line that has to be erased before other text is
 * printed.
 */
#include "indexer/CommandLine.h"

#include "indexer/BookIndexer.h"
#include "platform/desktop/URLText.h"
#include "platform/os/Printable.h"
#include "toolkit/analysis/library/KQDAnalyses.h"

#include <QCommandLineParser>
#include <QFile>
#include <QLocale>

namespace vandrel::indexer {

namespace {

constexpr std::string_view kProgram = "vandrel-index";
// Returns to the first column, then erases to the end of the line.
constexpr std::string_view kEraseLine = "\r\x1B[K";
constexpr std::size_t kPagesPerProgressStep = 20;

constexpr std::string_view kHelp = R"(Usage: vandrel-index [OPTION]... FOLDER
Indexes the HTML pages below FOLDER, so that the help book there can be searched.

  --format FORMAT     helpindex (the default) writes FOLDER/<folder name>.helpindex,
                      idx writes "FOLDER/<folder name> idx"
  --analysis TAG      how an idx file's words are made: engl (the default), euro,
                      smpl, japa, kore, jako, plug or pjko
  --remote-root URL   where the book's folder is published, over http or https
  --prefer-network    record that the published files are preferred
  --quiet             print only warnings and errors
  --help              print this text
  --version           print the version
)";

// Its own type sets bad arguments (status 2) apart from failed indexing (status 1).
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

void parse(QCommandLineParser& parser, const QStringList& arguments) {
    // The defaults let value() answer for an option that was not given; isSet() still tells the
    // two cases apart.
    parser.addOptions({
        {"format", {}, "FORMAT", "helpindex"},
        {"analysis", {}, "TAG", "engl"},
        {"remote-root", {}, "URL"},
    });
    // Plain options rather than Qt's built-in ones, and parse() rather than process(), so that Qt
    // neither prints nor exits by itself.
    for (const char* name : {"prefer-network", "quiet", "help", "version"})
        parser.addOption(QCommandLineOption(name));
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
}

IndexOptions optionsFrom(const QCommandLineParser& parser) {
    const QString format = parser.value("format");
    if (format != "idx" && format != "helpindex")
        throw UsageError("Unknown format '" + format + "'.");

    const QString tag = parser.value("analysis");
    const FourCharCode analysis = FourChars(tag.toStdString());
    // The length is tested too, so a longer or shorter tag cannot pass by what FourChars makes of
    // it. The analysis made here is only a probe and is dropped at once.
    if (tag.size() != sizeof analysis || !MakeLibraryAnalysis(analysis))
        throw UsageError("Unknown analysis '" + tag + "'.");
    // Asks isSet() because value() gives "engl" even when the option is absent. An explicit
    // "--analysis engl" with helpindex is therefore refused as well.
    if (parser.isSet("analysis") && format != "idx")
        throw UsageError("--analysis is for --format idx.");

    // Escaped first, so the text that is checked is also the text that is stored.
    QString remoteRoot = percentEscaped(parser.value("remote-root"));
    if (parser.isSet("remote-root") && !isWebURL(parseURL(remoteRoot).value_or(QUrl())))
        throw UsageError("The remote root must be an http or https URL.");
    // The viewer appends a page's path to the root as it stands.
    if (!remoteRoot.isEmpty() && !remoteRoot.endsWith(u'/'))
        remoteRoot += u'/';

    // The values follow the order of the fields in IndexOptions; mostTermsOfPage keeps its
    // default.
    return {format == "idx" ? Format::Idx : Format::Helpindex, analysis, remoteRoot,
            parser.isSet("prefer-network")};
}

std::filesystem::path folderFrom(const QCommandLineParser& parser) {
    if (parser.positionalArguments().size() != 1)
        throw UsageError("Name one folder.");
    return QFile::encodeName(parser.positionalArguments().front()).toStdString();
}

std::string counted(std::size_t count, const std::string& noun) {
    // Gives "1 page", but "0 pages" and "2 pages".
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

void index(const QCommandLineParser& parser, const Console& console) {
    const IndexOptions options = optionsFrom(parser);
    const bool showsProgress = console.isTerminal && !parser.isSet("quiet");

    const auto warning = [&](std::string_view before, const std::string& path,
                             std::string_view after, const std::string& reason) {
        // Erases a progress text first, or the warning would run into it.
        console.errors << (showsProgress ? kEraseLine : "") << kProgram << ": warning: " << before
                       << os::Printable(path) << after << os::Printable(reason) << '\n';
    };
    IndexingListener listener;
    // These lambdas hold locals by reference, so the listener must not outlive this call.
    listener.warn = [&](const std::string& path, const std::string& reason) {
        warning("left out ", path, ": ", reason);
    };
    listener.warnOfPart = [&](const std::string& path, const std::string& leftOut) {
        warning("", path, ": left out ", leftOut);
    };
    if (showsProgress) {
        listener.progress = [&](std::size_t done, std::size_t total) {
            // Of 45 pages, 1, 21 and 41 are shown and 45 erases the line. The end is tested first,
            // so a book of one page leaves no progress text behind.
            if (done == total)
                console.errors << kEraseLine << std::flush;
            else if (done % kPagesPerProgressStep == 1)
                console.errors << "\rIndexing page " << done << " of " << total << std::flush;
        };
    }

    const IndexSummary summary = indexBook(folderFrom(parser), options, listener);
    if (!parser.isSet("quiet")) {
        // SI units count in thousands: 1500000 bytes read "1.5 MB".
        const QString size = QLocale::c().formattedDataSize(static_cast<qint64>(summary.bytes), 1,
                                                            QLocale::DataSizeSIFormat);
        console.out << os::Printable(summary.file.string()) << ": "
                    << counted(summary.pages, "page") << ", " << counted(summary.anchors, "anchor")
                    << ", " << size.toStdString() << '\n';
    }
}

} // namespace

int runCommandLine(const QStringList& arguments, const Console& console) {
    try {
        QCommandLineParser parser;
        parse(parser, arguments);
        // Help wins over version, and neither asks for a folder.
        if (parser.isSet("help"))
            console.out << kHelp;
        else if (parser.isSet("version"))
            console.out << kProgram << ' ' << VANDREL_VERSION << '\n';
        else
            index(parser, console);
        return 0;
    } catch (const UsageError& error) {
        // Caught ahead of std::exception, its base, which would otherwise take it and return 1.
        console.errors << kProgram << ": " << os::Printable(error.what()) << " See --help.\n";
        return 2;
    } catch (const std::exception& error) {
        console.errors << kProgram << ": " << os::Printable(error.what()) << '\n';
        return 1;
    }
}

} // namespace vandrel::indexer
