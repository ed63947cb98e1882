/*
 * Verifies that a corpus and its documents survive being stored by one process and read by
 * another. The parent builds a tree, writes the corpus settings and all listed documents into two
 * named blocks of one storage file, and reads them back itself. It then starts the same test in a
 * second process, which mounts the folder, reads the same file and prints what it found. The
 * parent looks for each of its own results in that output.
 */
#include "support/SecondProcess.h"

#include "support/Raised.h"
#include "support/Records.h"
#include "support/TangledTree.h"
#include "toolkit/corpus/extractor/THFSTextFolderExtCorpus.h"
#include "toolkit/corpus/path/HFSRelativePathCorpus.h"
#include "toolkit/storage/VInt.h"

#include <gmock/gmock.h>

#include <iostream>

namespace vandrel {
namespace {

using namespace test;

/// A corpus and its documents, stored by one process and read back by another.
template <class Corpus>
class SecondProcessTest : public testing::Test {
protected:
    static constexpr std::string_view kSettings = "corpus", kDocs = "docs";

    /// Stores the corpus of the tree's root and every document that it lists.
    static void Store(const std::filesystem::path& file, Corpus& corpus) {
        const auto storage = MakeHFSStorage(file);
        storage->Initialize();
        corpus.Initialize(*storage, storage->AllocateNamedBlock(kSettings));
        // The documents are gathered in memory first, because the output block needs its full size
        // when it is created and the count is written ahead of them.
        std::string docs;
        std::uint32_t count = 0;
        for (const auto iterator = corpus.GetDocIterator();
             const auto doc = iterator->GetNextDoc();)
            docs += StoredBytes(*doc), ++count;
        {
            // The inner scope destroys the block before Commit() runs. The size covers the
            // variable-length count as well as the documents.
            QXOutputBlock out(*storage, storage->AllocateNamedBlock(kDocs),
                              VInt32Size(count) + static_cast<std::uint32_t>(docs.size()));
            VInt32Write(count, out);
            out.WriteBuffer(docs);
        }
        storage->Commit();
    }

    /// "name=text" of each stored document, read through a corpus opened from the stored settings.
    static std::vector<std::string> Read(const std::filesystem::path& file) {
        const auto storage = MakeHFSStorage(file);
        storage->Open(false);
        Corpus corpus(0);
        corpus.Open(*storage, storage->TOC_Get(kSettings));
        // The prototype comes from the opened corpus, and each stored document is restored in its
        // likeness.
        const auto proto = corpus.GetProtoDoc();
        std::vector<std::unique_ptr<QXDoc>> docs;
        {
            QXInputBlock in(*storage, storage->TOC_Get(kDocs));
            // The count is tested before it is lowered, so a stored 0 restores nothing and 3
            // restores three documents.
            for (std::uint32_t count = VInt32Read(in); count-- > 0;)
                docs.push_back(RestoreLike(*proto, in));
        }
        std::vector<std::string> contents;
        contents.reserve(docs.size());
        // Texts are fetched once every document is restored and the input block is gone, so a
        // document has to find its file without the block.
        for (const auto& doc : docs)
            contents.push_back(std::string(doc->GetName()) + '=' +
                               ReadText(*corpus.GetDocText(*doc)));
        return contents;
    }
};
using Corpora = testing::Types<HFSTextFolderCorpus, THFSTextFolderExtCorpus, HFSRelativePathCorpus>;
TYPED_TEST_SUITE(SecondProcessTest, Corpora, );

TYPED_TEST(SecondProcessTest, FindsTheFilesThatAnotherProcessStored) {
    // This body runs in both processes. The argument is present in the second one, which takes
    // this branch and returns before it could start a third.
    if (const std::optional<std::string> folder = SecondProcessArgument()) {
        // Before it opens the corpus, this process locates one file below the root, and nothing
        // else.
        const os::ScopedVolumes volumes({{-2, "Disk", 0x01020304, false, *folder}});
        ASSERT_TRUE(os::LocateItem(std::filesystem::path(*folder) / "root/sub/été.txt"));
        // Declared outside the lambda so that the contents survive it. Raised() answers "nothing"
        // when no exception came.
        std::vector<std::string> contents;
        EXPECT_EQ(Raised([&] { contents = this->Read(std::filesystem::path(*folder) / "store"); }),
                  "nothing");
        // The brackets mark both ends of an entry, so the parent's search cannot be satisfied by
        // part of a longer one.
        for (const std::string& content : contents)
            std::cout << '[' << content << "]\n";
        return;
    }

    const TangledTree tree;
    const os::ScopedVolumes volumes = tree.MountAsDisk();
    TypeParam corpus(tree.Folder(), 0);
    // The storage file lies beside the root folder, not below it, so the corpus does not list it.
    this->Store(tree.temp / "store", corpus);
    const std::vector<std::string> here = this->Read(tree.temp / "store");
    // Guards the loop at the end, which would check nothing if this list were empty.
    EXPECT_THAT(here, testing::Contains("été.txt=summer"));

    const SecondRun there = RunInSecondProcess(tree.temp.Path());
    EXPECT_TRUE(there.passed) << there.output;
    for (const std::string& content : here)
        EXPECT_THAT(there.output, testing::HasSubstr('[' + content + ']'));
}

} // namespace
} // namespace vandrel
