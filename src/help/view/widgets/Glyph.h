#pragma once

#include <QIcon>

namespace vandrel {

enum class Glyph { Back, Forward, Up, Down, Home, SearchMenu, Close };

/// A line icon that is drawn afresh for each use, in the palette's text colour. It is sharp at any
/// density and needs no icon theme.
QIcon glyphIcon(Glyph glyph);

} // namespace vandrel
