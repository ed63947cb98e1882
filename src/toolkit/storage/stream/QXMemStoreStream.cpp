/*
 * Keeps a store's bytes in one vector in memory, where an address is simply an index. The buffered
 * side of the base class reaches it through Write() and Read(), which take the stream's mutex
 * themselves and refuse a closed stream.
 */
#include "toolkit/storage/stream/QXMemStoreStream.h"

#include "toolkit/core/QXException.h"

#include <algorithm>

namespace vandrel {

std::unique_ptr<QXStoreStream> QXMemStoreStream::Clone() const {
    auto clone = std::make_unique<QXMemStoreStream>();
    clone->fIsOpen = fIsOpen;
    clone->fIsWritable = fIsWritable;
    clone->data = data;
    return clone;
}

void QXMemStoreStream::Initialize() {
    const QXLock lock(GetMutex());
    data = QXVector<std::uint8_t>();
}

void QXMemStoreStream::Open(bool writable) {
    const QXLock lock(GetMutex());
    Initialize();
    fIsOpen = true;
    fIsWritable = writable;
}

std::uint32_t QXMemStoreStream::GetEOF() {
    const QXLock lock(GetMutex());
    return data.size();
}

void QXMemStoreStream::SetEOF(std::uint32_t length) {
    const QXLock lock(GetMutex());
    data.resize(length);
}

void QXMemStoreStream::Write(std::uint32_t address, std::span<const std::uint8_t> bytes) {
    const QXLock lock(GetMutex());
    QXRequire(fIsOpen, "Storage not open", StoreError);
    QXRequire(fIsWritable, "Storage read only", StoreError);
    // The vector grows when a write runs past its end and keeps its length otherwise: with 10
    // bytes held, 4 bytes at address 8 make it 12 long, while 4 at address 2 leave it at 10.
    data.resize(std::max(data.size(), address + bytes.size()));
    std::copy(bytes.begin(), bytes.end(), data.begin() + address);
}

std::uint32_t QXMemStoreStream::Read(std::uint32_t address, std::span<std::uint8_t> bytes) {
    const QXLock lock(GetMutex());
    QXRequire(fIsOpen, "Storage not open", StoreError);
    // Returning here also keeps the subtraction below from wrapping.
    if (address >= data.size())
        return 0;
    const std::size_t count = std::min(bytes.size(), data.size() - address);
    std::copy_n(&data[address], count, bytes.data());
    return count;
}

} // namespace vandrel
