#pragma once

#include "toolkit/html/RelativePathDoc.h"

namespace vandrel {

struct ByteRange {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
};

/// What an index knows of a page, or of one stretch of it. An empty string means there is none.
struct PageSection {
    QXString title{};
    QXString anchor{}; ///< The name of the anchor at which the section starts.
    QXString abstract{};
    ByteRange text{};   ///< Where its text lies in the file, markup and all.
    ByteRange second{}; ///< More of the file that belongs to its text, and is taken as it is.
};

/// The document record of a help book's index. One page can hold several, which are ordered by
/// where their texts start.
class TRECTextFolderDoc final : public RelativePathDoc {
public:
    TRECTextFolderDoc() = default;
    TRECTextFolderDoc(std::string_view folderPath, std::string_view fileName, std::uint32_t modDate,
                      PageSection section)
        : RelativePathDoc(folderPath, fileName, modDate), section(std::move(section)) {}

    const PageSection& GetSection() const { return section; }

    /// The title.
    QXString GetName() const override { return section.title; }
    QXString GetAbstract() const { return section.abstract; }

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;
    void Skip(QXInputBlock& in) const override;

protected:
    void Restoring(QXInputBlock& in, const QXStorable& prototype) override;
    std::weak_ordering Compare(const PathDoc& other) const override;

private:
    PageSection section;
};

} // namespace vandrel
