#include "toolkit/analysis/QXTerm.h"

#include "toolkit/storage/VInt.h"

namespace vandrel {

std::unique_ptr<QXTerm> QXTerm::Adopt(QXString buffer) {
    auto term = std::make_unique<QXTerm>();
    term->data = std::move(buffer);
    return term;
}

std::unique_ptr<QXStorable> QXTerm::DeepCopy() const {
    return std::make_unique<QXTerm>(GetData());
}

std::uint32_t QXTerm::StoreSize() const {
    return SizeOfBytes(data);
}

void QXTerm::Store(QXOutputBlock& out) const {
    StoreBytes(data, out);
}

std::unique_ptr<QXStorable> QXTerm::Restore(QXInputBlock& in) const {
    return NewRestored<QXTerm>(in);
}

void QXTerm::Restoring(QXInputBlock& in, const QXStorable& /*prototype*/) {
    data = RestoreBytes(in);
}

std::uint32_t QXTerm::SizeOfBytes(std::string_view bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    return VInt32Size(length) + length;
}

void QXTerm::StoreBytes(std::string_view bytes, QXOutputBlock& out) {
    VInt32Write(static_cast<std::uint32_t>(bytes.size()), out);
    out.WriteBuffer(bytes);
}

QXString QXTerm::RestoreBytes(QXInputBlock& in) {
    const std::uint32_t length = VInt32Read(in);
    return length == 0 ? QXString() : in.ReadString(length);
}

} // namespace vandrel
