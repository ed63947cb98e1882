#pragma once

#include "platform/os/File.h"

#include <atomic>
#include <cstddef>
#include <system_error>

namespace vandrel::test {

/// Stands between the toolkit and the machine's files while it lives, and fails the file operation
/// that it is told to. A write that fails is torn: its first half reaches the file.
class FaultyFileSystem final : public os::FileSystem {
public:
    FaultyFileSystem() : inner(os::SetFileSystem(*this)) {}
    ~FaultyFileSystem() override { os::SetFileSystem(inner); }

    /// Which operations FailAfter() counts: every one, or only reads.
    enum class Counting { All, Reads };

    /// Lets `count` operations succeed, fails the next one, and lets all later ones succeed.
    void FailAfter(std::ptrdiff_t count, Counting counting = Counting::All) {
        remaining = count;
        hasFailed = false;
        onlyReads = counting == Counting::Reads;
    }
    /// Fails every write from now on with `error`, writing nothing, as a disk without room does.
    void FailWritesWith(std::errc error) {
        writeError = static_cast<int>(error);
        hasFailed = false;
    }
    void StopFailing() {
        remaining = -1;
        writeError = 0;
    }
    bool HasFailed() const { return hasFailed; }
    /// How many reads have been asked of files opened here.
    std::size_t ReadCount() const { return reads; }

    std::unique_ptr<os::File> Open(const std::filesystem::path& path, os::OpenMode mode) override;

private:
    class FaultyFile;

    bool FailsNow(bool isRead = false);
    void Operation(bool isRead = false);

    os::FileSystem& inner;
    std::atomic<std::ptrdiff_t> remaining = -1;
    std::atomic<bool> hasFailed = false;
    std::atomic<bool> onlyReads = false;
    std::atomic<int> writeError = 0;
    std::atomic<std::size_t> reads = 0;
};

} // namespace vandrel::test
