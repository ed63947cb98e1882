#pragma once

#include "help/library/model/TOCEntry.h"

#include <cstdint>

namespace vandrel {

inline constexpr QLatin1String ORVEX_TARGET_DEFAULT_VALUE("_top");

/// The order of a chapter whose page gives none.
inline constexpr std::int16_t CHAPTER_UNORDERED = 32767;

/// One chapter of a book's own table of contents.
class Chapter final : public TOCEntry {
public:
    using TOCEntry::TOCEntry;

    /// The name of the frame in which the chapter opens.
    const QString& target() const { return _target; }
    void setTarget(QString target) { _target = std::move(target); }

    std::int16_t order() const { return _order; }
    void setOrder(std::int16_t order) { _order = order; }

    /// Chapters with an order come first, the largest leading; titles decide the rest.
    std::weak_ordering compare(const TOCEntry& other) const override;

    bool isEqualToChapter(const Chapter& other) const { return isEqualToTOCEntry(other); }
    QString description() const override;

private:
    QString className() const override { return QStringLiteral("Chapter"); }

    QString _target = ORVEX_TARGET_DEFAULT_VALUE;
    std::int16_t _order = CHAPTER_UNORDERED;
};

} // namespace vandrel
