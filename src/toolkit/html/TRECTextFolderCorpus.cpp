/*
 * Serves the texts of one page at a time from a single open file. SetFileMembers() names the page
 * and the number of texts to expect, and GetDocText() opens the file when needed and counts one
 * text off. The lock guards the open file, which GetDocText() sets and FreeStream() drops.
 */
#include "toolkit/html/TRECTextFolderCorpus.h"

#include "toolkit/corpus/OrRaise.h"
#include "toolkit/corpus/path/FullPath.h"
#include "toolkit/html/TRECDocText.h"

#include <array>

namespace vandrel {
namespace {

constexpr QXErrorCode kPageFileError = FourChars("DTEI");

} // namespace

std::optional<QXString> TRECTextFolderCorpus::GetMoreRelativePath(const os::FileSpec& file) const {
    const os::Result<os::FileSpec> root = os::SpecOfFolder(GetRoot());
    if (!root || !xFSpGetFullPath(file))
        return std::nullopt;
    std::array<char, 1000> path{};
    const os::Result<bool> found = PathFrom(*root, file, path);
    if (!found || !*found)
        return std::nullopt;
    // The path found ends in the file's own name, so just its folder part is returned.
    return QXString(ParseFullPath(path.data()).folderPath);
}

std::unique_ptr<QXDoc> TRECTextFolderCorpus::GetProtoDoc() const {
    return std::make_unique<TRECTextFolderDoc>();
}

std::unique_ptr<QXDocText> TRECTextFolderCorpus::GetDocText(const QXDoc& doc) {
    const QXLock lock(*mutex);
    if (!openFile)
        openFile = OrRaise(os::FileReader::Open(currentPage), "QXThrowIf", kPageFileError);
    DecrementDocCount();

    const PageSection& section = static_cast<const TRECTextFolderDoc&>(doc).GetSection();
    const os::Result<std::uint64_t> size = openFile->Size();
    // A start equal to the file's size passes; one beyond the end raises.
    QXThrowIf(!size || section.text.start > *size, kPageFileError);
    return std::make_unique<TRECDocText>(*this, *openFile, section.text, section.second);
}

std::unique_ptr<QXDocIterator> TRECTextFolderCorpus::GetDocIterator() {
    return std::make_unique<TRECFolderCorpusIterator>();
}

void TRECTextFolderCorpus::SetFileMembers(const os::CatalogEntry& page, std::uint32_t documents) {
    // The old page's file must go first, or GetDocText() would go on reading it for the new page.
    FreeStream();
    currentPage = page.spec;
    docCount = documents;
}

void TRECTextFolderCorpus::DecrementDocCount() {
    // The count is unsigned, so a decrement at 0 would wrap to 4294967295.
    if (docCount > 0)
        --docCount;
}

void TRECTextFolderCorpus::FreeStream() {
    const QXLock lock(*mutex);
    openFile.reset();
}

} // namespace vandrel
