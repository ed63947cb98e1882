/*
 * Carries a failure as a std::runtime_error whose what() is the reason in UTF-8, beside its name
 * and informative text.
 */
#include <vandrel/FrameworkException.h>

#include <utility>

namespace vandrel {

FrameworkException::FrameworkException(const QString& name, const QString& reason,
                                       QString informativeText)
    : std::runtime_error(reason.toStdString()),
      _name(name),
      _informativeText(std::move(informativeText)) {}

FrameworkException::~FrameworkException() = default;

} // namespace vandrel
