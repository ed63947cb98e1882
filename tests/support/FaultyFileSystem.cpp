/*
 * Wraps each file that the real file system opens, so that operations can fail on demand. Open,
 * Read, Size, Resize and Sync go through Operation(), and a write asks FailsNow() itself because
 * it must still store half its bytes. All files share one countdown and one record of failure,
 * kept in the FaultyFileSystem, which must outlive them.
 */
#include "support/FaultyFileSystem.h"

#include <system_error>

namespace vandrel::test {

namespace {

[[noreturn]] void ThrowFault() {
    throw std::system_error(std::make_error_code(std::errc::io_error));
}

} // namespace

class FaultyFileSystem::FaultyFile final : public os::File {
public:
    FaultyFile(FaultyFileSystem& faults, std::unique_ptr<os::File> file)
        : faults(faults), file(std::move(file)) {}

    std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
        faults.Operation(/*isRead=*/true);
        return file->Read(offset, bytes);
    }

    void Write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        // Checked before FailsNow(), so a write refused this way does not use up the countdown.
        if (const int error = faults.writeError; error != 0) {
            faults.hasFailed = true;
            throw std::system_error(std::make_error_code(static_cast<std::errc>(error)));
        }
        const bool fails = faults.FailsNow();
        file->Write(offset, fails ? bytes.first(bytes.size() / 2) : bytes);
        if (fails)
            ThrowFault();
    }

    std::uint64_t Size() override {
        faults.Operation();
        return file->Size();
    }

    void Resize(std::uint64_t size) override {
        faults.Operation();
        file->Resize(size);
    }

    // No test loses power, so none need wait for the disk.
    void Sync() override { faults.Operation(); }

private:
    FaultyFileSystem& faults;
    std::unique_ptr<os::File> file;
};

bool FaultyFileSystem::FailsNow(bool isRead) {
    // After FailAfter(2), `remaining` goes 2, 1, 0: two calls pass, the third fails and leaves -1,
    // which later calls only push further below zero. With `onlyReads`, other operations return
    // before the decrement.
    if ((onlyReads && !isRead) || remaining-- != 0)
        return false;
    hasFailed = true;
    return true;
}

void FaultyFileSystem::Operation(bool isRead) {
    reads += isRead ? 1 : 0;
    if (FailsNow(isRead))
        ThrowFault();
}

std::unique_ptr<os::File> FaultyFileSystem::Open(const std::filesystem::path& path,
                                                 os::OpenMode mode) {
    Operation();
    return std::make_unique<FaultyFile>(*this, inner.Open(path, mode));
}

} // namespace vandrel::test
