#pragma once

#include "toolkit/corpus/path/PathDoc.h"

namespace vandrel {

/// A page of a book, named by its path below the book's folder. Accents count in its order; case
/// does not.
class RelativePathDoc : public PathDoc {
public:
    RelativePathDoc() = default;
    RelativePathDoc(std::string_view folderPath, std::string_view fileName, std::uint32_t modDate)
        : PathDoc(folderPath, fileName, modDate) {}
    RelativePathDoc(std::string_view fullPath, std::uint32_t modDate)
        : PathDoc(fullPath, modDate) {}

    static int PathCompare(std::string_view a, std::string_view b) {
        return ComparePaths(a, b, kDiacritics);
    }

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;

protected:
    void Restoring(QXInputBlock& in, const QXStorable& prototype) override;
    std::weak_ordering Compare(const PathDoc& other) const override {
        return ComparePathAndDate(other, kDiacritics);
    }

private:
    static constexpr os::Diacritics kDiacritics = os::Diacritics::Distinct;
};

} // namespace vandrel
