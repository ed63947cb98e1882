/*
 * Runs one update test over three folder corpora, to check that an inverted index follows changes
 * in its folder. The index is filled once, then a file is removed and another added before a
 * second update. Afterwards the names in the index must match a fresh listing by the corpus, in
 * the same order.
 */
#include "support/Records.h"
#include "support/TangledTree.h"
#include "toolkit/analysis/SimpleAnalysis.h"
#include "toolkit/corpus/path/HFSRelativePathCorpus.h"
#include "toolkit/corpus/path/HFSTextFolderCorpus.h"
#include "toolkit/html/RelativePathCorpus.h"
#include "toolkit/index/inverted/InvertedIndex.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

// Takes over the iterator and drains it until it returns null; the order of the names is kept.
std::vector<std::string> Names(std::unique_ptr<QXDocIterator> iterator) {
    std::vector<std::string> names;
    while (const auto doc = iterator->GetNextDoc())
        names.emplace_back(doc->GetName());
    return names;
}

template <class Corpus>
class FolderIndexTest : public testing::Test {};
using Corpora = testing::Types<HFSTextFolderCorpus, HFSRelativePathCorpus, RelativePathCorpus>;
// The trailing comma passes an empty last argument to the variadic macro.
TYPED_TEST_SUITE(FolderIndexTest, Corpora, );

// An update merges two sorted lists, so a corpus has to list its documents in their own order.
TYPED_TEST(FolderIndexTest, AnUpdateKeepsTheIndexInStepWithTheFolder) {
    const test::TangledTree tree;
    // These names sort differently by whole path than by part: ' ' and '.' are below ':', so plain
    // bytes would put "sub 2" and "sub.txt" before the contents of "sub".
    for (const char* name : {"root/éa.txt", "root/eb.txt", "root/sub 2/a.txt", "root/sub.txt"})
        tree.temp.Write(name, "words");
    const test::ScratchBlock scratch;
    InvertedIndex index(*scratch.storage, std::make_unique<TypeParam>(tree.Folder(), 0),
                        std::make_unique<SimpleAnalysis>());
    index.Initialize();
    index.Update();

    std::filesystem::remove(tree.temp / "root/b.txt");
    tree.temp.Write("root/sub/new.txt", "more words");
    index.Update();
    const std::vector<std::string> indexed = Names(index.GetDocIterator());
    EXPECT_EQ(indexed, Names(index.GetCorpus().GetDocIterator()));
    // Equal lists alone could both lack the new file.
    EXPECT_THAT(indexed, testing::Contains("new.txt"));
}

} // namespace
} // namespace vandrel
