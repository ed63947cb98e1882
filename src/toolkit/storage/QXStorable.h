#pragma once

#include "toolkit/core/QXObject.h"

#include <cstdint>
#include <memory>

namespace vandrel {

class QXInputBlock;
class QXOutputBlock;

/// A record that block storage can hold.
///
/// A record class makes its copies with NewCopy() and NewRestored(), and handles its fields in
/// DeepCopying(), Restoring(), StoreSize() and Store(), each after calling its base class's. So a
/// class that adds no field overrides only DeepCopy() and Restore().
class QXStorable : public QXObject {
public:
    /// An equal record of the same class that shares nothing with this one.
    virtual std::unique_ptr<QXStorable> DeepCopy() const = 0;

    /// Exactly the number of bytes that Store() writes.
    virtual std::uint32_t StoreSize() const = 0;
    virtual void Store(QXOutputBlock& out) const = 0;

    /// Reads a new record of this class. The receiver is only its prototype.
    virtual std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const = 0;
    /// Moves past the bytes that Restore() would read. It is worth overriding in records that
    /// searches look up, and safe only where no subclass stores more.
    virtual void Skip(QXInputBlock& in) const { Restore(in); }

protected:
    /// Fills a fresh record from `source`, which is of its own class.
    virtual void DeepCopying(const QXStorable& /*source*/) {}
    /// Fills a fresh record from `in`, and from `prototype` with what is not stored.
    virtual void Restoring(QXInputBlock& /*in*/, const QXStorable& /*prototype*/) {}

    template <class Record>
    std::unique_ptr<QXStorable> NewCopy() const {
        std::unique_ptr<QXStorable> record = std::make_unique<Record>();
        record->DeepCopying(*this);
        return record;
    }

    template <class Record>
    std::unique_ptr<QXStorable> NewRestored(QXInputBlock& in) const {
        std::unique_ptr<QXStorable> record = std::make_unique<Record>();
        record->Restoring(in, *this);
        return record;
    }
};

/// A record of an ordered set. It is compared only with records of its own class.
class QXOrderedStorable : public QXStorable {
public:
    virtual bool LessThan(const QXOrderedStorable& other) const = 0;
    virtual bool Equal(const QXOrderedStorable& other) const = 0;
};

/// DeepCopy() and Restore(), keeping the type by which the caller knows the record.
template <class Record>
std::unique_ptr<Record> CopyOf(const Record& record) {
    return DownCast<Record>(record.DeepCopy());
}

template <class Record>
std::unique_ptr<Record> RestoreLike(const Record& prototype, QXInputBlock& in) {
    return DownCast<Record>(prototype.Restore(in));
}

} // namespace vandrel
