#pragma once

#include "platform/desktop/TextEncoding.h"

#include <QString>

#include <optional>

namespace vandrel {

/// The writing system that an installed font family is made for; nothing when no family has that
/// name. Case does not count, spaces do.
std::optional<ScriptEncoding> scriptOfFontFamily(const QString& family);

} // namespace vandrel
