/*
 * Finds desktop entries by identifier and starts the program named on their Exec line. The line is
 * split into words that go to the process directly as its arguments. An entry that cannot be read
 * counts as empty, leaves no words and so makes the launch return false.
 */
#include "platform/desktop/Applications.h"

#include "platform/desktop/Files.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace vandrel {
namespace {

QString commandLineOf(const QString& desktopEntry) {
    bool inMainGroup = false;
    for (const QString& rawLine : desktopEntry.split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith('['))
            inMainGroup = line == u"[Desktop Entry]";
        else if (inMainGroup && line.section('=', 0, 0).trimmed() == u"Exec")
            return line.section('=', 1);
    }
    return {};
}

/// "%f", "%U" and the like, which stand for the documents to open.
bool isFieldCode(const QString& word) {
    return word.size() == 2 && word[0] == '%' && word[1] != '%';
}

} // namespace

QString findApplication(const QString& identifier) {
    // With a slash the identifier could name a file in some other folder.
    if (identifier.isEmpty() || identifier.contains('/'))
        return {};
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, identifier + ".desktop");
}

bool launchApplication(const QString& desktopEntryPath) {
    const QByteArray entry = readRegularFile(desktopEntryPath).value_or(QByteArray());
    QStringList words = QProcess::splitCommand(commandLineOf(QString::fromUtf8(entry)));
    // Field codes must go before "%%" is unescaped: the word "%%f" becomes a literal "%f", which
    // would otherwise be taken for a code and dropped.
    words.removeIf(isFieldCode);
    words.replaceInStrings("%%", "%");
    return !words.isEmpty() && QProcess::startDetached(words.first(), words.sliced(1));
}

} // namespace vandrel
