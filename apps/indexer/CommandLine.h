#pragma once

#include <QStringList>

#include <ostream>

namespace vandrel::indexer {

struct Console {
    std::ostream& out;
    std::ostream& errors;
    /// Progress is shown, among the errors, only to someone who watches.
    bool isTerminal = false;
};

/// Does what vandrel-index does for `arguments`, the first of which is the program's name. Returns
/// the exit status: 0, 1 when the index could not be made, or 2 for bad arguments.
int runCommandLine(const QStringList& arguments, const Console& console);

} // namespace vandrel::indexer
