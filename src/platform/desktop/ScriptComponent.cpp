#include "platform/desktop/ScriptComponent.h"

#include <QDir>
#include <QJSEngine>
#include <QProcess>

namespace vandrel {
namespace {

/// All that a script can do to the world.
class ScriptPowers : public QObject {
    Q_OBJECT

public:
    explicit ScriptPowers(QString folder) : _folder(std::move(folder)) {}

    const QList<QUrl>& urls() const { return _urls; }

    Q_INVOKABLE void openURL(const QString& url) { _urls << QUrl(url); }

    Q_INVOKABLE bool startProgram(const QString& program, const QStringList& arguments = {}) {
        const QString path = program.contains(u'/') ? QDir(_folder).filePath(program) : program;
        return QProcess::startDetached(path, arguments, _folder);
    }

private:
    QString _folder;
    QList<QUrl> _urls;
};

} // namespace

QList<QUrl> runScript(const QString& source, const QString& text, const QString& folder) {
    ScriptPowers powers(folder);
    QJSEngine::setObjectOwnership(&powers, QJSEngine::CppOwnership);
    QJSEngine engine;
    QJSValue global = engine.globalObject();
    const QJSValue functions = engine.newQObject(&powers);
    for (const char* name : {"openURL", "startProgram"})
        global.setProperty(name, functions.property(name));

    QStringList thrownFrom;
    const bool failed = engine.evaluate(source, {}, 1, &thrownFrom).isError();
    if (failed || !thrownFrom.isEmpty())
        return powers.urls();

    if (text.isNull())
        global.property("run").call();
    else
        global.property("helpEvent").call({text});
    return powers.urls();
}

} // namespace vandrel

#include "ScriptComponent.moc"
