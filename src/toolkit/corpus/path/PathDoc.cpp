/*
 * Keeps a document's path as one string that holds at least one separator, and leaves the ordering
 * to the Compare() of the subclass, which can build on the path and date order here.
 */
#include "toolkit/corpus/path/PathDoc.h"

namespace vandrel {

PathDoc::PathDoc(std::string_view folderPath, std::string_view fileName, std::uint32_t modDate)
    : path(Join(folderPath, fileName)), modDate(modDate) {}

void PathDoc::Assign(QXString fullPath, std::uint32_t date) {
    const bool hasFolder = fullPath.find(kPathSeparator) != QXString::npos;
    // "page" becomes ":page", while "sub:page" is kept as it is, without a leading separator.
    path = hasFolder ? std::move(fullPath) : Join({}, fullPath);
    modDate = date;
}

QXString PathDoc::Join(std::string_view folderPath, std::string_view fileName) {
    QXString joined(folderPath);
    joined.append(1, kPathSeparator).append(fileName);
    return joined;
}

bool PathDoc::LessThan(const QXOrderedStorable& other) const {
    return std::is_lt(Compare(static_cast<const PathDoc&>(other)));
}

bool PathDoc::Equal(const QXOrderedStorable& other) const {
    return std::is_eq(Compare(static_cast<const PathDoc&>(other)));
}

std::weak_ordering PathDoc::ComparePathAndDate(const PathDoc& other,
                                               os::Diacritics diacritics) const {
    // The date decides only between paths that compare equal; the smaller one comes first.
    const int order = ComparePaths(path, other.path, diacritics);
    return order != 0 ? order <=> 0 : modDate <=> other.modDate;
}

} // namespace vandrel
