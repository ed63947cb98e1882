#pragma once

#include "toolkit/storage/QXStorable.h"

#include <optional>
#include <span>
#include <string_view>

namespace vandrel {

/// The named block of an index file that holds the ordered set of its book's anchors.
inline constexpr std::string_view kAnchorSetBlockName = "AnchorSet";

/// An anchor's name and the page that holds it. Ordered by the bytes of the name.
class AnchorObj : public QXOrderedStorable {
public:
    /// The code of the "null input" that a null name raises.
    static constexpr std::int32_t kNullInputError = -50;

    AnchorObj() = default;
    /// `url` is the page's percent-escaped path from the folder of the index file; a key to look up
    /// needs none. Each string ends at its first zero byte.
    explicit AnchorObj(std::string_view key, std::optional<std::string_view> url = std::nullopt);

    std::string_view GetKey() const { return key; }
    /// Empty when there is no URL.
    std::string_view GetURL() const { return url ? std::string_view(*url) : std::string_view(); }
    void ClearURL() { url.reset(); }

    /// The room that CopyURL() needs: the URL's length and 1, even for an empty URL, or 0 when
    /// there is no URL.
    std::uint32_t GetURLLen() const;
    /// Copies as much of the URL as fits, and a terminator.
    void CopyURL(std::span<char> buffer) const;

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;
    bool LessThan(const QXOrderedStorable& other) const override;
    bool Equal(const QXOrderedStorable& other) const override;

protected:
    void Restoring(QXInputBlock& in, const QXStorable& prototype) override;

private:
    QXString key;
    std::optional<QXString> url;
};

} // namespace vandrel
