#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <memory>
#include <span>
#include <string_view>

namespace vandrel::fuzz {

/// One way in for bytes that come from outside. A target needs an application object and a private
/// home, and only one lives at a time.
class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs to start from, as far as possible files that the project itself writes.
    virtual QByteArrayList seeds() = 0;

    /// Returns, whatever the input is. A broken promise ends the process.
    virtual void run(std::string_view input) = 0;

    /// Whether an input is a QueryAndFile, in which most bytes must keep their places.
    virtual bool takesQueryAndFile() const { return false; }
};

struct NamedTarget {
    std::string_view name;
    std::unique_ptr<Target> (*make)();
};

std::span<const NamedTarget> allTargets();

std::unique_ptr<Target> makeHelpindexTarget();
std::unique_ptr<Target> makeIdxTarget();
std::unique_ptr<Target> makeIndexTarget();
std::unique_ptr<Target> makePageTarget();
std::unique_ptr<Target> makePropertyListTarget();
std::unique_ptr<Target> makeQueryTarget();
std::unique_ptr<Target> makeTemplateTarget();
std::unique_ptr<Target> makeURLTarget();

/// An input that is a query, padded with zeros to a fixed size, and then a file.
struct QueryAndFile {
    static constexpr std::size_t kQuerySize = 64;

    explicit QueryAndFile(std::string_view input);
    static QByteArray join(const QByteArray& query, const QByteArray& file);

    std::string_view query;
    std::string_view file;
};

/// Ends the process, naming the promise, unless it `isKept`.
void require(bool isKept, const char* promise);

QByteArray bytesOf(std::string_view input);
/// The input read as UTF-8.
QString textOf(std::string_view input);

/// Writes the file `name` of the private home, and returns its path.
QString writeScratchFile(const QString& name, std::string_view bytes);

/// The framework's resources whose names match `pattern`.
QByteArrayList resourceFiles(const QString& pattern);

} // namespace vandrel::fuzz
