#pragma once

#include <vandrel/Export.h>

#include <QString>

#include <stdexcept>

namespace vandrel {

/// A named failure that the framework raises and leaves to its host, such as "NoHelpFolder".
class VANDREL_EXPORT FrameworkException : public std::runtime_error {
public:
    FrameworkException(const QString& name, const QString& reason);
    ~FrameworkException() override;

    const QString& name() const { return _name; }
    /// The text for the user; what() is the same in UTF-8.
    QString reason() const { return QString::fromUtf8(what()); }

private:
    QString _name;
};

} // namespace vandrel
