#pragma once

#include <optional>
#include <string>

namespace vandrel::test {

struct SecondRun {
    bool passed = false;
    std::string output; ///< What it wrote to its standard output and error.
};

/// Runs the current test once more, alone, in a fresh process of this program, which meets none of
/// what this one has met. There SecondProcessArgument() gives `argument`.
SecondRun RunInSecondProcess(const std::string& argument);

/// The argument of RunInSecondProcess() in the process that it started; nothing elsewhere.
std::optional<std::string> SecondProcessArgument();

} // namespace vandrel::test
