#pragma once

#include "toolkit/core/QXMemory.h"
#include "toolkit/storage/QXStorable.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace vandrel {

/// A term: a string of any bytes. Terms of every class order and compare by these bytes alone, as
/// unsigned values, the shorter first on a common prefix.
///
/// Stored as a VInt32 length and the bytes.
class QXTerm : public QXOrderedStorable {
public:
    /// A term with its own copy of `bytes`.
    explicit QXTerm(std::string_view bytes = {}) : data(bytes) {}

    /// A term that takes over `buffer`, without copying it.
    static std::unique_ptr<QXTerm> Adopt(QXString buffer);

    /// A buffer of `length` zero bytes, to be filled and adopted.
    static QXString AllocData(std::uint32_t length) { return QXString(length, '\0'); }

    /// The term's bytes. A zero byte follows them.
    std::string_view GetData() const { return data; }
    std::span<char> GetMutableData() { return data; }
    std::uint32_t GetDataLength() const { return static_cast<std::uint32_t>(data.size()); }

    /// `other` must be a term.
    bool LessThanNonVirtual(const QXOrderedStorable& other) const {
        return GetData() < static_cast<const QXTerm&>(other).GetData();
    }
    bool EqualNonVirtual(const QXOrderedStorable& other) const {
        return GetData() == static_cast<const QXTerm&>(other).GetData();
    }

    bool LessThan(const QXOrderedStorable& other) const final { return LessThanNonVirtual(other); }
    bool Equal(const QXOrderedStorable& other) const final { return EqualNonVirtual(other); }

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;

protected:
    void Restoring(QXInputBlock& in, const QXStorable& prototype) override;

private:
    QXString data;
};

} // namespace vandrel
