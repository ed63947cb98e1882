#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace vandrel {

/// Runs the scripts that "runscript" links name. It runs whatever it is given: deciding whether a
/// script may run is the caller's work. Main thread only.
class ScriptExecutionController {
public:
    static ScriptExecutionController& sharedScriptExecutionController();

    explicit ScriptExecutionController(const QString& scriptPath = {}, QString optionalParam = {});

    const QString& scriptPath() const { return _scriptPath; }
    /// Reads the script at once. That there is no such file is logged.
    void setScriptPath(const QString& path);

    /// The text that is passed to the script; null for none.
    const QString& optionalParam() const { return _optionalParam; }
    void setOptionalParam(const QString& text) { _optionalParam = text; }

    /// Runs the script that was read last, unless it has run already, and answers the URLs that it
    /// wants opened. Whether it succeeded is not reported.
    QList<QUrl> executeScript();
    QList<QUrl> executeScriptAtPath(const QString& path);
    QList<QUrl> executeScriptAtPathWithOptionalParam(const QString& path, const QString& text);

private:
    QString _scriptPath;
    QString _optionalParam;
    std::optional<QByteArray> _script;
};

} // namespace vandrel
