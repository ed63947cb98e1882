/*
 * Runs the current test again in a new process of the same program and collects its output and
 * result. An environment variable carries the argument across. The test calls
 * SecondProcessArgument() to learn which side it is on: the first process gets nothing and may
 * call RunInSecondProcess(), the second gets the argument.
 */
#include "support/SecondProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vandrel::test {
namespace {

constexpr const char* kVariable = "VANDREL_TEST_SECOND_PROCESS";

// The posix_spawn functions return their error number instead of setting errno.
void Check(int result, const char* what) {
    if (result != 0)
        throw std::system_error(result, std::generic_category(), what);
}

} // namespace

SecondRun RunInSecondProcess(const std::string& argument) {
    // Needs a running test; outside one there is no current test info to dereference.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string filter =
        std::string("--gtest_filter=") + test.test_suite_name() + '.' + test.name();
    std::string program = "/proc/self/exe";
    std::vector<char*> arguments = {program.data(), filter.data(), nullptr};

    std::string setting = std::string(kVariable) + '=' + argument;
    std::vector<char*> environment = {setting.data()};
    // The new setting stands before the inherited ones, so getenv() finds it first even if the
    // variable was already set.
    for (char** variable = environ; *variable; ++variable)
        environment.push_back(*variable);
    environment.push_back(nullptr);

    int output[2];
    if (::pipe(output) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    Check(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(),
                                    environment.data());
    // The parent must close its writing end too, or the read below would never see the end of the
    // output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);

    SecondRun run;
    char chunk[4096];
    // The pipe is drained before waiting, since a child that filled it would block and never exit.
    for (ssize_t got; (got = ::read(output[0], chunk, sizeof chunk)) != 0;) {
        if (got > 0)
            run.output.append(chunk, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    ::close(output[0]);
    // Checked only now, so that both ends of the pipe are closed before it throws.
    Check(spawned, "posix_spawn");

    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has not passed either.
    run.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::optional<std::string> SecondProcessArgument() {
    // An empty argument is still returned as a value, distinct from an unset variable.
    if (const char* argument = std::getenv(kVariable))
        return argument;
    return std::nullopt;
}

} // namespace vandrel::test
