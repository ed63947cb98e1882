/*
 * Reads a script file when its path is set and runs the text later, at most once for each reading.
 * The calls that take a path go through setScriptPath() and then executeScript(), so script and
 * parameter are in place before the run.
 */
#include "help/view/scripts/ScriptExecutionController.h"

#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/ScriptComponent.h"

#include <QFileInfo>

#include <utility>

namespace vandrel {

ScriptExecutionController& ScriptExecutionController::sharedScriptExecutionController() {
    static ScriptExecutionController runner;
    return runner;
}

ScriptExecutionController::ScriptExecutionController(const QString& scriptPath,
                                                     QString optionalParam)
    : _optionalParam(std::move(optionalParam)) {
    setScriptPath(scriptPath);
}

void ScriptExecutionController::setScriptPath(const QString& path) {
    _scriptPath = path;
    _script = readRegularFile(path);
    if (!path.isEmpty() && !QFileInfo(path).isFile())
        systemLog("Script file specified by path " + path + " doesn't exist");
}

QList<QUrl> ScriptExecutionController::executeScript() {
    // The script is taken out before it runs, so a second call, even one made during the run,
    // finds nothing and returns an empty list until setScriptPath() reads again.
    const std::optional<QByteArray> script = std::exchange(_script, std::nullopt);
    if (!script)
        return {};
    return runScript(_scriptPath, QString::fromUtf8(*script), _optionalParam,
                     QFileInfo(_scriptPath).path());
}

QList<QUrl> ScriptExecutionController::executeScriptAtPath(const QString& path) {
    setScriptPath(path);
    return executeScript();
}

QList<QUrl> ScriptExecutionController::executeScriptAtPathWithOptionalParam(const QString& path,
                                                                            const QString& text) {
    // The parameter stays set for later runs of this object.
    setOptionalParam(text);
    return executeScriptAtPath(path);
}

} // namespace vandrel
