/*
 * Decodes each argument as a file name, then hands them to runCommandLine with the output streams
 * and whether stderr is a terminal.
 */
#include "indexer/CommandLine.h"

#include <QFile>

#include <iostream>
#include <span>

#include <unistd.h>

int main(int argc, char** argv) {
    QStringList arguments;
    for (const char* argument : std::span(argv, static_cast<std::size_t>(argc)))
        arguments += QFile::decodeName(argument);
    return vandrel::indexer::runCommandLine(arguments,
                                            {std::cout, std::cerr, isatty(STDERR_FILENO) == 1});
}
