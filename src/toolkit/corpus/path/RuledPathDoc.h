#pragma once

#include "toolkit/corpus/path/PathDoc.h"
#include "toolkit/storage/CountedString.h"

namespace vandrel {

/// How one kind of path document is spelled, ordered and stored. Each of these decides stored
/// bytes or the order of stored sets, so a kind's rules never change.
struct PathRules {
    /// Whether accents count in the order. Case never does.
    os::Diacritics diacritics;
    /// Whether a "/" in a path stands for a ":" of the name. Otherwise it is refused, since the
    /// path is also made into a URL.
    bool slashInName;
    /// Whether paths that are equal in the order, and have the same date, go by their bytes. They
    /// name two files, where the order ignores accents.
    bool bytesBreakTies;
    /// Whether the folder path and the file name are stored apart, or the whole path at once.
    bool storesFolderApart;
};

/// A path document that keeps to `rules`. Reading one back raises InvalidDocument for a path with a
/// name that no file can have, such as "..", so that none leads out of its corpus's root.
template <PathRules rules>
class RuledPathDoc : public PathDoc {
public:
    RuledPathDoc() = default;
    RuledPathDoc(std::string_view folderPath, std::string_view fileName, std::uint32_t modDate)
        : PathDoc(folderPath, fileName, modDate) {}
    RuledPathDoc(std::string_view fullPath, std::uint32_t modDate) : PathDoc(fullPath, modDate) {}

    /// The file's own name.
    QXString GetName() const override {
        return rules.slashInName ? QXString(NameOfComponent(GetFileName())) : PathDoc::GetName();
    }

    static int PathCompare(std::string_view a, std::string_view b) {
        return ComparePaths(a, b, rules.diacritics);
    }

    std::uint32_t StoreSize() const override {
        if constexpr (rules.storesFolderApart)
            return CountedStringSize(GetRelativePath()) + CountedStringSize(GetFileName()) +
                   sizeof(std::uint32_t);
        else
            return CountedStringSize(FullRelativePath()) + sizeof(std::uint32_t);
    }

    void Store(QXOutputBlock& out) const override {
        if constexpr (rules.storesFolderApart) {
            CountedStringWrite(GetRelativePath(), out);
            CountedStringWrite(GetFileName(), out);
        } else {
            CountedStringWrite(FullRelativePath(), out);
        }
        out.WriteUInt32(GetModDate());
    }

protected:
    void Restoring(QXInputBlock& in, const QXStorable& /*prototype*/) override {
        QXString fullPath = CountedStringRead(in);
        if constexpr (rules.storesFolderApart)
            fullPath = Join(fullPath, CountedStringRead(in));
        Assign(std::move(fullPath), in.ReadUInt32());
        const bool valid = rules.slashInName ? HasValidHFSNames(FullRelativePath())
                                             : HasValidNames(FullRelativePath());
        QXRequire(valid, "invalid file name", InvalidDocument);
    }

    std::weak_ordering Compare(const PathDoc& other) const override {
        const std::weak_ordering order = ComparePathAndDate(other, rules.diacritics);
        if (!rules.bytesBreakTies || std::is_neq(order))
            return order;
        return FullRelativePath() <=> other.FullRelativePath();
    }
};

} // namespace vandrel
