#pragma once

#include "help/library/util/AttributedString.h"

namespace vandrel {

/// Appends plain text, which does not take on the attributes of the run before it.
inline void appendString(AttributedString& target, const QString& text) {
    target.append(text, {});
}

} // namespace vandrel
