#pragma once

#include "platform/desktop/URLText.h"

#include <QUrl>

namespace vandrel {

/// The URL of a text that may hold characters which cannot stand in one; empty when it is none.
inline QUrl URLWithUnescapedString(const QString& text) {
    return parseURL(percentEscaped(text)).value_or(QUrl());
}

} // namespace vandrel
