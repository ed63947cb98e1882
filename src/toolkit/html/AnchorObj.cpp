/*
 * Holds an anchor's name and URL, each cut at its first zero byte, and stores both in one layout
 * that Store(), StoreSize() and Restoring() must keep in step. Order and equality look at the name
 * alone, so an object made from just a name matches the stored anchor that has the URL.
 */
#include "toolkit/html/AnchorObj.h"

#include "toolkit/analysis/Ascii.h"
#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

namespace vandrel {
namespace {

// Each string is stored with its terminator, after a word that counts both.

std::uint32_t TerminatedLength(std::string_view text) {
    return static_cast<std::uint32_t>(text.size() + 1);
}

void WriteTerminated(std::string_view text, QXOutputBlock& out) {
    out.WriteUInt32(TerminatedLength(text));
    out.WriteBuffer(text);
    out.WriteByte(0);
}

QXString ReadTerminated(QXInputBlock& in) {
    QXString text = in.ReadString(in.ReadUInt32());
    text.resize(UpToZeroByte(text).size());
    return text;
}

} // namespace

AnchorObj::AnchorObj(std::string_view key, std::optional<std::string_view> url)
    : key(UpToZeroByte(key)) {
    // `key` is the parameter here, which hides the member: a null pointer raises, an empty name
    // does not.
    QXRequire(key.data(), "null input", kNullInputError);
    if (url)
        this->url = UpToZeroByte(*url);
}

std::uint32_t AnchorObj::GetURLLen() const {
    return url ? TerminatedLength(*url) : 0;
}

void AnchorObj::CopyURL(std::span<char> buffer) const {
    // copy() returns how many bytes it took, which is the terminator's place: "a.html" in 4 bytes
    // becomes "a.h" and a zero.
    if (!buffer.empty())
        buffer[GetURL().copy(buffer.data(), buffer.size() - 1)] = '\0';
}

std::unique_ptr<QXStorable> AnchorObj::DeepCopy() const {
    return std::make_unique<AnchorObj>(*this);
}

std::uint32_t AnchorObj::StoreSize() const {
    // "top" and "a.html" take 8 + 4 + 7 = 19 bytes.
    return 2 * sizeof(std::uint32_t) + TerminatedLength(key) + TerminatedLength(GetURL());
}

void AnchorObj::Store(QXOutputBlock& out) const {
    WriteTerminated(key, out);
    WriteTerminated(GetURL(), out);
}

std::unique_ptr<QXStorable> AnchorObj::Restore(QXInputBlock& in) const {
    return NewRestored<AnchorObj>(in);
}

void AnchorObj::Restoring(QXInputBlock& in, const QXStorable& /*prototype*/) {
    key = ReadTerminated(in);
    // A missing URL was stored as an empty one, so GetURLLen() goes from 0 to 1.
    url = ReadTerminated(in);
}

bool AnchorObj::LessThan(const QXOrderedStorable& other) const {
    return key < static_cast<const AnchorObj&>(other).key;
}

bool AnchorObj::Equal(const QXOrderedStorable& other) const {
    return key == static_cast<const AnchorObj&>(other).key;
}

} // namespace vandrel
