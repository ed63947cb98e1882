#pragma once

#include <QIcon>
#include <QString>

namespace vandrel {

/// The side of a book's icon in menus and tables.
inline constexpr int kSmallIconSize = 16;

/// The image file as an icon of that size, for plain and for dense screens. A null icon when the
/// file cannot be read.
QIcon smallIconFromFile(const QString& path);

} // namespace vandrel
