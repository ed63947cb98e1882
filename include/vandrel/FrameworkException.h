#pragma once

#include <vandrel/Export.h>

#include <QString>

#include <stdexcept>

namespace vandrel {

/// A named failure that the framework raises and leaves to its host, such as "NoHelpFolder".
class VANDREL_EXPORT FrameworkException : public std::runtime_error {
public:
    FrameworkException(const QString& name, const QString& reason, QString informativeText = {});
    ~FrameworkException() override;

    const QString& name() const { return _name; }
    /// The text for the user; what() is the same in UTF-8.
    QString reason() const { return QString::fromUtf8(what()); }
    /// What an alert says below the reason, such as the file and the system's own words for what
    /// went wrong with it; may be empty.
    const QString& informativeText() const { return _informativeText; }

private:
    QString _name;
    QString _informativeText;
};

} // namespace vandrel
