/*
 * Builds an index, makes the change that the test's parameter names, and turns index files into
 * text, so that tests can tell the old state, the new one and a broken one apart. Prepare() must
 * run first, as it saves the file before the change and learns the content on both sides of it.
 * ContentOf() puts the image on a RecordingDisk of its own, so a check leaves the disk under test
 * alone.
 */
#include "IndexChanges.h"

#include "RecordingDisk.h"

#include <array>
#include <sstream>

namespace vandrel::test {

namespace {

/// Long, so that a few of them fill a page.
std::string DocName(std::uint32_t number) {
    return Word(number) + std::string(30, '.');
}

// Writes a line such as "added is 5: 1x1 7x2", where term 7 occurs twice. The IDs are part of it,
// so contents are equal only if the numbering is too.
void ListDocuments(std::ostream& out, InVecIndex& index) {
    const auto records = index.GetDocInfoIterator();
    while (const auto record = records->NextAs<DocInfo>()) {
        out << NameOf(record->GetDocument()) << " is " << record->GetDocID() << ':';
        const TFVector vector = index.GetTFVectorOf(*record);
        for (const auto& [termID, freq] : vector.GetComponents())
            out << ' ' << termID << 'x' << freq;
        out << '\n';
    }
}

/// A term that only deleted documents held stays in the index until it is compacted, unseen.
void ListTerms(std::ostream& out, InVecIndex& index) {
    const auto records = index.GetTermInfoIterator();
    while (const auto record = records->NextAs<TermInfo>()) {
        const auto postings = index.GetFreqPostings(*record);
        // Fetched before the term is written, so that a term without postings adds nothing to the
        // text.
        auto posting = postings->Next();
        if (posting)
            out << '\n' << record->GetTerm().GetData() << " is " << record->GetTermID() << ':';
        for (; posting; posting = postings->Next())
            out << ' ' << posting->docID << 'x' << posting->freq;
    }
}

} // namespace

std::string NameOfChange(const testing::TestParamInfo<Change>& info) {
    // Indexed by the enumerator's value, so the names must keep the order of Change.
    return std::array{"Add", "Delete", "Rename", "Merge", "Compact"}[static_cast<int>(info.param)];
}

void IndexChanges::Prepare(std::uint32_t docCount) {
    // Made before the disk below, since every path leads to the disk's one file while it lives,
    // and this index would share it.
    source =
        &MakeOther(InVecIndexType, {{"merged", "all owl owl"}, {"merged too", "all " + Word(1)}});
    texts["added"] = "all new new " + Word(1);

    const RecordingDisk disk;
    Create(InVecIndexType);
    // Document 0 alone holds "gone" and is deleted below, so the old index already has a deletion
    // in it. The others take two words in turn: of four documents, 1 and 3 hold Word(1), and 2
    // holds Word(0).
    for (std::uint32_t number = 0; number < docCount; ++number)
        Add(DocName(number), number == 0 ? "all gone" : "all " + Word(number % 2));
    Commit();
    Delete(DocName(0));
    Commit();
    oldImage = disk.Image();
    MakeChange();
    CloseIndex();

    oldContent = ContentOf(oldImage);
    newContent = ContentOf(disk.Image());
    // If both were the same, IsOldOrNew() could not tell whether a change was lost.
    ASSERT_NE(oldContent, newContent);
}

void IndexChanges::CloseIndex() {
    // The index goes first, as it works on the storage.
    index.reset();
    storage.reset();
}

void IndexChanges::MakeChange() {
    switch (GetParam()) {
    case Change::Add:
        index->AddDoc(std::make_unique<StringDoc>("added"));
        break;
    case Change::Delete:
        Delete(DocName(1));
        break;
    case Change::Rename:
        index->RenameDoc(StringDoc(DocName(1)), StringDoc("renamed"));
        break;
    case Change::Merge:
        Merge({source});
        break;
    case Change::Compact:
        Delete(DocName(1));
        index->Compact();
        storage->Compact();
        return;
    }
    Commit();
}

std::string IndexChanges::ContentOf(const std::string& image) {
    const RecordingDisk disk(image);
    const auto file = MakeHFSStorage(path);
    // Writable, since only then are the free lists checked against the blocks.
    file->Open(/*writable=*/true);
    const auto reader = MakeIndex(*file, InVecIndexType);
    reader->Open();
    reader->Validate(/*assertOnError=*/true, /*docsOnly=*/false);

    std::ostringstream content;
    ListDocuments(content, dynamic_cast<InVecIndex&>(*reader));
    ListTerms(content, dynamic_cast<InVecIndex&>(*reader));
    return content.str();
}

testing::AssertionResult IndexChanges::IsOldOrNew(const std::string& image) {
    std::string content;
    // Raised() answers "nothing" when no error came, so an image that fails to open or to validate
    // is reported with its error.
    if (const std::string raised = Raised([&] { content = ContentOf(image); }); raised != "nothing")
        return testing::AssertionFailure() << "reading the index raises " << raised;
    if (content != oldContent && content != newContent)
        return testing::AssertionFailure() << "the index holds\n" << content;
    return testing::AssertionSuccess();
}

} // namespace vandrel::test
