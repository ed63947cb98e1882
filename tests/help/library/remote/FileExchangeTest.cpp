/*
 * Checks in temporary folders that two ways of exchanging files behave alike, and that a generated
 * name is unused in both folders.
 */
#include "help/library/remote/FileExchange.h"

#include "support/Desktop.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <QDir>

namespace vandrel::test {
namespace {

using os::FileError;

QString text(const std::filesystem::path& path) {
    return QString::fromStdString(path);
}

TEST(FileExchange, BothWaysSwapTheContentsOrChangeNothing) {
    // Each way gets a new folder, since a swap changes the files.
    for (const auto exchange : {FSExchangeObjectsCompat, exchangeByRenaming}) {
        const TempFolder folder;
        const auto a = folder.Write("a", "first");
        const auto b = folder.Write("sub/b", "second");
        EXPECT_EQ(exchange(text(a), text(b)), FileError::None);
        // Runs after the successful swap, so the contents read below also show that the failure
        // changed nothing.
        EXPECT_EQ(exchange(text(a), text(folder / "missing")), FileError::NotFound);
        EXPECT_EQ(ReadFile(a), "second");
        EXPECT_EQ(ReadFile(b), "first");
        EXPECT_THAT(QDir(text(folder.Path())).entryList(QDir::Files), testing::ElementsAre("a"));
        EXPECT_EQ(FSExchangeObjectsCompat(text(a), text(folder / "sub")), FileError::NotAFile);
    }
}

TEST(FileExchange, AUniqueNameIsInNeitherFolder) {
    const TempFolder first;
    const TempFolder second;
    first.Write("000000AA", "");
    second.Write("000000AB", "");
    // 0xAA is taken in the first folder and 0xAB in the second, so 0xAC is used and the counter
    // stops one past it.
    std::uint32_t counter = 0xAA;
    EXPECT_EQ(*GenerateUniqueHFSUniStr(counter, text(first.Path()), text(second.Path())),
              "000000AC");
    EXPECT_EQ(counter, 0xAD);
}

} // namespace
} // namespace vandrel::test
