/*
 * Reads and writes one file, and puts off any failure to open it. Open() keeps the system's reason
 * and still counts the stream as open; an operation that needs the file then raises that reason
 * under its own message. A clone shares the opened file.
 */
#include "toolkit/storage/stream/HFSStoreStream.h"

#include "toolkit/storage/stream/FileOperation.h"

namespace vandrel {

std::unique_ptr<QXStoreStream> HFSStoreStream::Clone() const {
    auto clone = std::make_unique<HFSStoreStream>(path);
    // The clone does not open the path again. With openError and the flags it also takes over a
    // failed open, and so fails as its source would.
    clone->file = file;
    clone->openError = openError;
    clone->isOpen = isOpen;
    clone->isWritable = isWritable;
    return clone;
}

void HFSStoreStream::Initialize() {
    const QXLock lock(GetMutex());
    MakeEmptyFile(path, {.create = "unable to create HFS file",
                         .open = "unable to open existing HFS file",
                         .reset = "unable to reset data fork",
                         .close = "unable to close HFS file"});
}

void HFSStoreStream::Open(bool writable) {
    const QXLock lock(GetMutex());
    try {
        file = os::OpenFile(path, writable ? os::OpenMode::ReadWrite : os::OpenMode::Read);
    } catch (const std::system_error& error) {
        file = nullptr;
        openError = error.code();
    }
    isOpen = true;
    isWritable = writable;
}

// To be called inside FileOperation(), which turns the stored reason into a toolkit error. Callers
// test isOpen first, since before Open() there is no reason to report.
os::File& HFSStoreStream::OpenedFile() const {
    if (!file)
        throw std::system_error(openError);
    return *file;
}

void HFSStoreStream::Flush() {
    const QXLock lock(GetMutex());
    WriteOut();
    if (isOpen)
        FileOperation("unable to flush volume", [&] { OpenedFile().Sync(); });
}

std::uint32_t HFSStoreStream::GetEOF() {
    const QXLock lock(GetMutex());
    QXRequire(isOpen, "store stream NOT Open", StoreError);
    return FileOperation("not able to get EOF", [&] { return AddressableSize(OpenedFile()); });
}

void HFSStoreStream::SetEOF(std::uint32_t length) {
    const QXLock lock(GetMutex());
    QXRequire(isOpen && isWritable, "store stream not open or writeable", StoreError);
    FileOperation("unable to set EOF", [&] { OpenedFile().Resize(length); });
}

// Neither this nor Read() takes the lock, unlike the methods above. A caller that needs several of
// them undisturbed holds the mutex itself, as BuddyStorage::CopyBlock() does.
void HFSStoreStream::Write(std::uint32_t address, std::span<const std::uint8_t> bytes) {
    QXRequire(isOpen && isWritable, "store stream closed or readonly", StoreError);
    FileOperation("unable to write", [&] { OpenedFile().Write(address, bytes); });
}

std::uint32_t HFSStoreStream::Read(std::uint32_t address, std::span<std::uint8_t> bytes) {
    QXRequire(isOpen, "store stream not open", StoreError);
    return FileOperation("unable to read", [&] { return OpenedFile().Read(address, bytes); });
}

} // namespace vandrel
