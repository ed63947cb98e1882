#pragma once

#include "toolkit/corpus/path/PathDoc.h"

namespace vandrel {

/// The document of an HFSRelativePathCorpus. Neither case nor accents count in its order, except
/// between paths that differ in nothing else: those name two files, and come in the order of their
/// bytes after the date.
class HFSRelativePathDoc : public PathDoc {
public:
    HFSRelativePathDoc() = default;
    HFSRelativePathDoc(std::string_view folderPath, std::string_view fileName,
                       std::uint32_t modDate)
        : PathDoc(folderPath, fileName, modDate) {}
    HFSRelativePathDoc(std::string_view fullPath, std::uint32_t modDate)
        : PathDoc(fullPath, modDate) {}

    std::uint32_t GetPathLength() const {
        return static_cast<std::uint32_t>(GetRelativePath().size());
    }

    /// The file's own name, whose ":" the path writes "/".
    QXString GetName() const override { return QXString(NameOfComponent(GetFileName())); }

    static int PathCompare(std::string_view a, std::string_view b) {
        return ComparePaths(a, b, kDiacritics);
    }

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    /// Raises InvalidDocument for a path with a name that no file can have, such as "..". A "/"
    /// stands for a ":" of the name.
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;

protected:
    void Restoring(QXInputBlock& in, const QXStorable& prototype) override;
    std::weak_ordering Compare(const PathDoc& other) const override;

private:
    static constexpr os::Diacritics kDiacritics = os::Diacritics::Ignored;
};

} // namespace vandrel
