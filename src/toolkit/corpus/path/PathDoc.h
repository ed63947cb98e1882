#pragma once

#include "toolkit/corpus/QXDoc.h"
#include "toolkit/corpus/path/RelativePath.h"

#include <compare>

namespace vandrel {

/// A file as it was at one time, named by its path below the root of its corpus. Subclasses give it
/// a stored form, and say how paths are ordered; of two equal paths the older comes first.
class PathDoc : public QXDoc {
public:
    /// The folder path, ":" and the file name: ":sub:page", or ":page" for a file in the root.
    std::string_view FullRelativePath() const { return path; }
    /// The folder path, without the separator at its end.
    std::string_view GetRelativePath() const { return ParseFullPath(path).folderPath; }
    std::string_view GetFileName() const { return ParseFullPath(path).fileName; }
    std::uint32_t GetModDate() const { return modDate; }

    QXString GetName() const override { return QXString(GetFileName()); }

    bool LessThan(const QXOrderedStorable& other) const override;
    bool Equal(const QXOrderedStorable& other) const override;

protected:
    PathDoc() = default;
    PathDoc(std::string_view folderPath, std::string_view fileName, std::uint32_t modDate);
    /// A path without a separator is a file in the root.
    PathDoc(std::string_view fullPath, std::uint32_t modDate) {
        Assign(QXString(fullPath), modDate);
    }

    void Assign(QXString fullPath, std::uint32_t date);
    static QXString Join(std::string_view folderPath, std::string_view fileName);

    /// The order behind LessThan() and Equal(). `other` is of this document's class.
    virtual std::weak_ordering Compare(const PathDoc& other) const = 0;
    std::weak_ordering ComparePathAndDate(const PathDoc& other, os::Diacritics diacritics) const;

private:
    // One string, because sets read and compare whole paths far more often than anyone splits one.
    QXString path{kPathSeparator};
    std::uint32_t modDate = 0;
};

} // namespace vandrel
