/*
 * Runs a program under ptrace and resumes it from one system call stop to the next, asking inotify
 * after each stop whether a watched folder has changed. The last wait result, kept in _status,
 * decides whether the process can still be resumed, detached or killed.
 */
#include "hostile/SteppedProgram.h"

#include <QFile>

#include <array>
#include <csignal>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vandrel::test {
namespace {

/// Returns once the program is on its way to its first stop.
pid_t startTraced(const QStringList& commandLine) {
    // The byte arrays must outlive the pointers into them, up to execv.
    QByteArrayList words;
    for (const QString& word : commandLine)
        words << QFile::encodeName(word);
    std::vector<char*> arguments;
    for (QByteArray& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t process = fork();
    if (process < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (process == 0) {
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        // After PTRACE_TRACEME a successful execv stops the child with SIGTRAP, which the
        // constructor waits for. If either call fails, the child exits and the constructor throws.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0)
            execv(arguments.front(), arguments.data());
        _exit(EXIT_FAILURE);
    }
    return process;
}

} // namespace

SteppedProgram::SteppedProgram(const QStringList& commandLine, QStringList folders)
    : _folders(std::move(folders)),
      _changes(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
      _process(startTraced(commandLine)) {
    waitForStop();
    if (!WIFSTOPPED(_status))
        throw std::runtime_error("cannot trace " + commandLine.first().toStdString());
    ptrace(PTRACE_SETOPTIONS, _process, nullptr, long{PTRACE_O_EXITKILL});
    watchFolders();
}

SteppedProgram::~SteppedProgram() {
    if (WIFSTOPPED(_status)) {
        kill(_process, SIGKILL);
        waitForStop();
    }
    close(_changes);
}

bool SteppedProgram::makeChanges(int count) {
    while (count > 0 && step()) {
        if (takeChanges()) {
            // A change may have created one of the folders, which could not be watched before.
            // Adding a watch again for a known folder does no harm.
            watchFolders();
            --count;
        }
    }
    return count == 0;
}

bool SteppedProgram::finish() {
    if (WIFSTOPPED(_status)) {
        ptrace(PTRACE_DETACH, _process, nullptr, nullptr);
        waitForStop();
    }
    return WIFEXITED(_status) && WEXITSTATUS(_status) == EXIT_SUCCESS;
}

bool SteppedProgram::step() {
    if (!WIFSTOPPED(_status))
        return false;
    // SIGTRAP comes from the tracing and is swallowed. Another signal, such as SIGTERM, is passed
    // on to the program.
    const long ownSignal = WSTOPSIG(_status) == SIGTRAP ? 0 : WSTOPSIG(_status);
    ptrace(PTRACE_SYSCALL, _process, nullptr, ownSignal);
    waitForStop();
    return WIFSTOPPED(_status);
}

void SteppedProgram::waitForStop() {
    while (waitpid(_process, &_status, 0) < 0 && errno == EINTR) {
    }
}

void SteppedProgram::watchFolders() const {
    for (const QString& folder : _folders) {
        inotify_add_watch(_changes, QFile::encodeName(folder).constData(),
                          IN_CREATE | IN_DELETE | IN_MODIFY | IN_MOVE);
    }
}

bool SteppedProgram::takeChanges() const {
    // Reads until the non-blocking descriptor is empty, so that one step's events are not counted
    // for the next.
    std::array<char, 4096> events{};
    bool any = false;
    while (read(_changes, events.data(), events.size()) > 0)
        any = true;
    return any;
}

} // namespace vandrel::test
