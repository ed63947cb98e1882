#pragma once

#include <QString>

namespace vandrel {

/// Runs the scripts that "runscript" links name. It runs whatever it is given: deciding whether a
/// script may run is the caller's work. Main thread only.
class ScriptExecutionController {
public:
    static ScriptExecutionController& sharedScriptExecutionController();

    /// Runs the script to its end, passing it `text` unless that is null. The outcome is not
    /// reported.
    void executeScriptAtPathWithOptionalParam(const QString& path, const QString& text);
};

} // namespace vandrel
