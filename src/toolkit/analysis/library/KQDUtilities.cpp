#include "toolkit/analysis/library/KQDUtilities.h"

#include "platform/os/DataDirectory.h"
#include "platform/os/FileReader.h"
#include "toolkit/corpus/hfs/PString.h"
#include "toolkit/storage/VInt.h"

#include <array>
#include <new>
#include <string>

namespace vandrel {

namespace {

/// Stands in for a block, over bytes in memory.
template <class Byte>
struct ByteCursor {
    std::span<Byte> bytes;
    std::uint32_t position = 0;

    Byte& Next() {
        QXAssert(position < bytes.size());
        return bytes[position++];
    }
    std::uint8_t ReadByte() { return Next(); }
    void WriteByte(std::uint8_t byte) { Next() = byte; }
};

} // namespace

std::optional<QXString> GetResString(std::int16_t id) {
    os::Result<os::FileReader> file =
        os::FileReader::Open(os::DataDirectory() / "Resources/Strings" / std::to_string(id));
    std::array<std::uint8_t, 255> bytes{};
    const os::Result<std::uint32_t> count = file ? file->Read(bytes) : file.Error();
    if (!count)
        return std::nullopt;
    return QXString(bytes.begin(), bytes.begin() + *count);
}

void* KQDNew(std::size_t size) {
    return ::operator new(size);
}

void KQDDelete(void* block) noexcept {
    ::operator delete(block);
}

std::uint32_t VInt32Encode(std::uint32_t value, std::span<std::uint8_t> bytes) {
    ByteCursor<std::uint8_t> out{bytes};
    VIntWrite(value, out);
    return out.position;
}

std::uint32_t VInt32Decode(std::span<const std::uint8_t> bytes) {
    ByteCursor<const std::uint8_t> in{bytes};
    return VIntRead<std::uint32_t>(in);
}

void BlockMoveData(std::span<const std::uint8_t> from, std::span<std::uint8_t> to) {
    QXAssert(from.size() <= to.size());
    BlockMoveData(from.data(), to.data(), std::ssize(from));
}

} // namespace vandrel
