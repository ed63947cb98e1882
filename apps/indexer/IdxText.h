#pragma once

#include <QStringView>

#include <string>

namespace vandrel::indexer {

/// As much of `text` as fits `mostBytes`, in ASCII with decimal character references, which read
/// the same whatever the book's charset is.
std::string asciiWithReferences(QStringView text, std::size_t mostBytes);

} // namespace vandrel::indexer
