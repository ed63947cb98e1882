#pragma once

#include "platform/os/File.h"

#include <system_error>

namespace vandrel::test {

/// Stands between the toolkit and the machine's files while it lives, and reports an input or
/// output error whenever a file is closed, as a file system may that writes late. The file is
/// closed all the same.
class FailingClose final : public os::FileSystem {
public:
    FailingClose() : inner(os::SetFileSystem(*this)) {}
    ~FailingClose() override { os::SetFileSystem(inner); }
    FailingClose(const FailingClose&) = delete;
    FailingClose& operator=(const FailingClose&) = delete;

    std::unique_ptr<os::File> Open(const std::filesystem::path& path, os::OpenMode mode) override {
        return std::make_unique<File>(inner.Open(path, mode));
    }

private:
    class File final : public os::File {
    public:
        explicit File(std::unique_ptr<os::File> file) : file(std::move(file)) {}

        std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
            return file->Read(offset, bytes);
        }
        void Write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
            file->Write(offset, bytes);
        }
        std::uint64_t Size() override { return file->Size(); }
        void Resize(std::uint64_t size) override { file->Resize(size); }
        void Sync() override { file->Sync(); }
        void Close() override {
            file->Close();
            throw std::system_error(std::make_error_code(std::errc::io_error));
        }

    private:
        std::unique_ptr<os::File> file;
    };

    os::FileSystem& inner;
};

} // namespace vandrel::test
