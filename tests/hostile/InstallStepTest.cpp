#include "help/view/HelpWindowTest.h"
#include "platform/desktop/Files.h"
#include "support/Engine.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

// The install step that the documents give, carried out on a book that was downloaded with a link
// to the user's key.

namespace vandrel::test {
namespace {

/// The shell lines that a document gives for putting a book into a help folder.
QStringList installSteps(const QString& document) {
    static const QRegularExpression step(
        R"(^\s*(?:<pre>)?((?:mkdir|cp|rsync|ln|tar|install)\b.*vandrel/Help.*?)(?:</pre>)?$)");
    QStringList steps;
    for (const QString& line :
         QString::fromUtf8(readRegularFile(document).value_or("")).split('\n')) {
        if (const auto match = step.match(line); match.hasMatch())
            steps << match.captured(1)
                         .replace("&amp;", "&")
                         .replace("&lt;", "<")
                         .replace("&gt;", ">");
    }
    return steps;
}

class InstallStepTest : public HelpWindowTest, public testing::WithParamInterface<const char*> {
protected:
    WebView& page() const { return window->view().htmlView(); }
};

TEST_P(InstallStepTest, LeavesTheBooksLinksToTheViewerToJudge) {
    const QStringList steps = installSteps(QString(SOURCE_TREE) + '/' + GetParam());
    ASSERT_THAT(steps, testing::Not(testing::IsEmpty()));
    writeFile(homePath() + "/.ssh/id_rsa", "PRIVATE KEY");
    const QString downloads = homePath() + "/Downloads";
    QDir(downloads).removeRecursively();
    writeFile(downloads + "/Garden/index.html", htmlPage("Garden", R"(<script>
        for (const name of ['notes.txt', 'key.txt']) {
            const request = new XMLHttpRequest;
            request.open('GET', name, false);
            try {
                request.send();
            } catch {
            }
            document.body.append(`Read: ${request.responseText}.`);
        }
        </script>)",
                                                         {{"OrvexTitle", "Garden Help"}}));
    ASSERT_TRUE(QFile::link("../../.ssh/id_rsa", downloads + "/Garden/notes.txt"));
    ASSERT_TRUE(QFile::link(homePath() + "/.ssh/id_rsa", downloads + "/Garden/key.txt"));

    QProcess shell;
    shell.setWorkingDirectory(downloads);
    shell.start("bash", {"-ec", steps.join('\n')});
    ASSERT_TRUE(shell.waitForFinished());
    ASSERT_EQ(shell.exitCode(), 0)
        << steps.join('\n').toStdString() << shell.readAllStandardError().toStdString();
    const QString installed = Installation::inUserHelp("Garden");
    for (const char* name : {"notes.txt", "key.txt"})
        EXPECT_FALSE(QFileInfo(installed + '/' + name).isFile() &&
                     !QFileInfo(installed + '/' + name).isSymLink())
            << name;

    open(QUrl::fromLocalFile(installed + "/index.html"));
    ASSERT_TRUE(comesToShow(page(), "Read: "));
    EXPECT_EQ(window->pageText(), "Read: .Read: .");
}

INSTANTIATE_TEST_SUITE_P(, InstallStepTest,
                         testing::Values("README.md", "books/WritingHelpBooks/start/index.html"),
                         [](const auto& info) {
                             return QString(info.param)
                                 .section('/', -2)
                                 .replace(QRegularExpression("[^A-Za-z]"), "")
                                 .toStdString();
                         });

} // namespace
} // namespace vandrel::test
