#include <vandrel/FrameworkException.h>

namespace vandrel {

FrameworkException::FrameworkException(const QString& name, const QString& reason)
    : std::runtime_error(reason.toStdString()), _name(name) {}

FrameworkException::~FrameworkException() = default;

} // namespace vandrel
