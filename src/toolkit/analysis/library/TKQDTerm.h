#pragma once

#include "toolkit/analysis/QXTerm.h"

namespace vandrel {

/// The term of the library analyses, and so of every help index: a stem together with what was
/// cut from its word. Only the stem counts for order and equality.
///
/// Stored as a QXTerm, then the ending and the prefix in the same form, then the flag as a VInt32.
class TKQDTerm final : public QXTerm {
public:
    using QXTerm::QXTerm;

    std::string_view Text() const { return GetData(); }
    std::uint32_t TextLen() const { return GetDataLength(); }

    /// Both keep `bytes` up to their first zero byte; no bytes at all leave the term as it is.
    void SetEnding(std::string_view bytes);
    void SetPrefix(std::string_view bytes);

    /// Empty when there is none.
    std::string_view GetEnding() const { return ending; }
    std::string_view GetPrefix() const { return prefix; }
    std::uint16_t GetEndingLength() const { return static_cast<std::uint16_t>(ending.size()); }
    std::uint16_t GetPrefixLength() const { return static_cast<std::uint16_t>(prefix.size()); }

    /// When not 0, the ending is the whole word as it was written.
    void SetReplace(std::uint8_t flag) { replace = flag; }
    std::uint8_t GetReplace() const { return replace; }

    /// The word that the term was made from.
    QXString UnStem() const;

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;
    void Skip(QXInputBlock& in) const override;

protected:
    void Restoring(QXInputBlock& in, const QXStorable& prototype) override;

private:
    QXString prefix;
    QXString ending;
    std::uint8_t replace = 0;
};

} // namespace vandrel
