#pragma once

#include <QStringList>

#include <istream>
#include <string>

namespace vandrel {

/// The rest of a stream of UTF-8.
inline QStringList readLines(std::istream& in) {
    QStringList lines;
    for (std::string line; std::getline(in, line);)
        lines += QString::fromStdString(line);
    return lines;
}

} // namespace vandrel
