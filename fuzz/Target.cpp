/*
 * Holds the table of fuzz targets and the helpers that they share. A target's input arrives as raw
 * bytes, which QueryAndFile splits and textOf or writeScratchFile brings into the form that the
 * tested code takes. Checks go through require, which aborts, so a broken promise cannot be caught
 * like an exception.
 */
#include "Target.h"

#include "platform/desktop/Files.h"
#include "platform/os/DataDirectory.h"
#include "support/Desktop.h"
#include "support/FixtureBook.h"

#include <QDirIterator>

#include <cstdio>
#include <cstdlib>

namespace vandrel::fuzz {

std::span<const NamedTarget> allTargets() {
    static constexpr NamedTarget targets[] = {
        {"helpindex", makeHelpindexTarget}, {"idx", makeIdxTarget},
        {"index", makeIndexTarget},         {"page", makePageTarget},
        {"plist", makePropertyListTarget},  {"query", makeQueryTarget},
        {"template", makeTemplateTarget},   {"url", makeURLTarget},
    };
    // The table is static, so the span stays valid after the return.
    return targets;
}

// The query ends at its first zero byte or after 64 bytes: "ink" and 61 zeros give "ink", and the
// file starts at byte 64. The second min matters for shorter inputs, where substr would throw for
// a start past the end; their file is empty.
QueryAndFile::QueryAndFile(std::string_view input)
    : query(input.substr(0, std::min(input.find('\0'), kQuerySize))),
      file(input.substr(std::min(input.size(), kQuerySize))) {}

QByteArray QueryAndFile::join(const QByteArray& query, const QByteArray& file) {
    return query.leftJustified(kQuerySize, '\0', /*truncate=*/true) + file;
}

void require(bool isKept, const char* promise) {
    if (isKept)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

QByteArray bytesOf(std::string_view input) {
    return {input.data(), std::ssize(input)};
}

QString textOf(std::string_view input) {
    return QString::fromUtf8(input.data(), std::ssize(input));
}

QString writeScratchFile(const QString& name, std::string_view bytes) {
    const QString path = test::homePath() + u'/' + name;
    // Some file systems wait for the disk when a file is emptied and written again.
    QFile::remove(path);
    return test::writeFile(path, bytesOf(bytes));
}

QByteArrayList resourceFiles(const QString& pattern) {
    QByteArrayList files;
    QDirIterator found((os::DataDirectory() / "Resources").c_str(), {pattern}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        files += readRegularFile(found.next()).value();
    require(!files.isEmpty(), "the resources are in place");
    return files;
}

} // namespace vandrel::fuzz
