#pragma once

#include <QStringList>

#include <sys/types.h>

namespace vandrel::test {

/// Another program, whose main thread runs only when it is told to. It can be held, or killed,
/// right after any system call that has changed something in some folders, which need not exist
/// yet.
class SteppedProgram {
public:
    SteppedProgram(const QStringList& commandLine, QStringList folders);
    /// Kills it where it stands.
    ~SteppedProgram();
    SteppedProgram(const SteppedProgram&) = delete;
    SteppedProgram& operator=(const SteppedProgram&) = delete;

    /// Lets it make `count` more changes. False when it has ended before the last.
    bool makeChanges(int count);
    /// Lets it run to its end. True when that is a good one.
    bool finish();

private:
    /// Runs it to the start or the end of a system call. False when it has ended.
    bool step();
    void waitForStop();
    void watchFolders() const;
    bool takeChanges() const;

    QStringList _folders;
    int _changes;
    pid_t _process;
    int _status = 0;
};

} // namespace vandrel::test
