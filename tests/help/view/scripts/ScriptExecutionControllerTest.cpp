/*
 * Runs small JavaScript files through a ScriptExecutionController and checks what comes of them:
 * the URLs returned from their openURL calls, a program started, and the lines logged. Each test
 * writes its script into the test installation and hands the path to the fixture's runner. The
 * tests cover a script that finishes, one that fails, a path that is no script file, and a script
 * stopped for its use of memory.
 */
#include "help/view/scripts/ScriptExecutionController.h"

#include "platform/desktop/ScriptComponent.h"
#include "support/Installation.h"

#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QFile>

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScriptExecutionControllerTest : public testing::Test {
protected:
    static QString script(const QByteArray& source) {
        return writeFile(Installation::elsewhere("script.js"), source);
    }

    Installation installation;
    ScriptExecutionController runner;
};

TEST_F(ScriptExecutionControllerTest, CallsRunOrWithATextHelpEvent) {
    // The counter would go past 1 if global variables outlived a run. The last expectation, after
    // several runs on the same runner, still gets run:1.
    const QString path = script("var runs = (this.runs || 0) + 1;"
                                "function run() { openURL('run:' + runs); }"
                                "function helpEvent(text) { openURL('text:' + text); }");
    // The text holds a quote and a bracket that would end a string literal and call run() if it
    // were pasted into the source. It has to arrive as one plain argument.
    EXPECT_THAT(runner.executeScriptAtPathWithOptionalParam(path, "\u03a9');run('"),
                ElementsAre(QUrl("text:\u03a9');run('")));
    // The text outlasts a run: a call with only the path still gets it, until an empty text
    // replaces it and run() is called instead of helpEvent().
    EXPECT_THAT(runner.executeScript(), IsEmpty());
    EXPECT_THAT(runner.executeScriptAtPath(path), ElementsAre(QUrl("text:\u03a9');run('")));
    EXPECT_THAT(runner.executeScriptAtPathWithOptionalParam(path, {}), ElementsAre(QUrl("run:1")));
}

TEST_F(ScriptExecutionControllerTest, StartsAProgramWithoutAShell) {
    // A shell would split this name at the space and the semicolon and run c. One file with the
    // whole name shows that it was passed as a single argument.
    runner.executeScriptAtPathWithOptionalParam(
        script("function helpEvent(text) { startProgram('touch', [text]); }"), "a b; $(c)");
    EXPECT_TRUE(waitUntil([] { return QFile::exists(Installation::elsewhere("a b; $(c)")); }));
}

TEST_F(ScriptExecutionControllerTest, AFailingScriptJustEnds) {
    const LogCapture log;
    // In the third source run() exists, since functions are hoisted, but the throw comes before it
    // can be called.
    for (const char* source : {"", "function (", "throw 1; function run() { openURL('a:b'); }",
                               "function run() { run(); }"})
        EXPECT_THAT(runner.executeScriptAtPath(script(source)), IsEmpty()) << source;
    EXPECT_THAT(log.lines(), IsEmpty());

    // A folder exists but is no script file, and is reported like a missing one.
    const QString folder = Installation::elsewhere();
    runner.executeScriptAtPath(folder);
    EXPECT_THAT(log.lines(),
                ElementsAre("Script file specified by path " + folder + " doesn't exist"));
}

TEST_F(ScriptExecutionControllerTest, AScriptThatTakesMemoryWithoutEndIsStoppedAsAFailedOneEnds) {
    const LogCapture log;
    // Each turn keeps a new string of over 1,048,576 characters, so at a byte each about 256 turns
    // reach the limit. The URL opened before that is still returned.
    const QString path =
        script("function run() {"
               "    openURL('a:b');"
               "    for (const all = [];;) all.push('x'.repeat(1 << 20) + all.length);"
               "}");
    QElapsedTimer clock;
    clock.start();
    EXPECT_THAT(runner.executeScriptAtPath(path), ElementsAre(QUrl("a:b")));
    // Ending sooner than the time limit shows that memory was what stopped the script.
    EXPECT_LT(std::chrono::milliseconds(clock.elapsed()), kScriptTimeLimit);
    EXPECT_THAT(log.lines(), ElementsAre("Script (" + path +
                                         ") was stopped because it took more than 256 MB of "
                                         "memory."));
}

} // namespace
} // namespace vandrel::test
