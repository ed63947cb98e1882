/*
 * Reads and writes one file, turning the system's errors into the toolkit's own. Nothing here
 * takes a lock, and reading or writing before Open() raises, as does a second Open().
 */
#include "toolkit/storage/stream/ANSIStoreStream.h"

#include "toolkit/storage/stream/FileOperation.h"

namespace vandrel {

void ANSIStoreStream::Initialize() {
    MakeEmptyFile(path, {.create = "QXThrowIfNot",
                         .open = "QXThrowIfNot",
                         .reset = "QXThrowIfNot",
                         .close = "QXThrowIfNot"});
}

void ANSIStoreStream::Open(bool writable) {
    QXThrowIf(file, StoreError);
    file = FileOperation("QXThrowIfNot", [&] {
        return os::OpenFile(path, writable ? os::OpenMode::ReadWrite : os::OpenMode::Read);
    });
    readOnly = !writable;
}

void ANSIStoreStream::Flush() {
    // This has to come before the sync, or the bytes it writes would not be covered.
    WriteOut();
    if (file)
        FileOperation("QXThrowIf", [&] { file->Sync(); });
}

std::uint32_t ANSIStoreStream::GetEOF() {
    QXThrowIfNot(file, StoreError);
    return FileOperation("QXThrowIf", [&] { return AddressableSize(*file); });
}

void ANSIStoreStream::SetEOF(std::uint32_t /*length*/) {
    QXAssert(false);
}

void ANSIStoreStream::Write(std::uint32_t address, std::span<const std::uint8_t> bytes) {
    QXThrowIfNot(file && !readOnly, StoreError);
    // A write that starts past the end first lengthens the file to that address: at length 100, a
    // write at 160 resizes it to 160. Failure there is StoreFull, not StoreError.
    if (address > GetEOF())
        FileOperation(
            "QXThrowIfNot", [&] { file->Resize(address); }, StoreFull);
    FileOperation("QXThrowIfNot", [&] { file->Write(address, bytes); });
}

std::uint32_t ANSIStoreStream::Read(std::uint32_t address, std::span<std::uint8_t> bytes) {
    QXThrowIfNot(file, StoreError);
    return FileOperation("QXThrowIf", [&] { return file->Read(address, bytes); });
}

} // namespace vandrel
