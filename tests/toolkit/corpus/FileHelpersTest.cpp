/*
 * Checks three low-level helpers: string search in an open file, a folder walk filtered by creator
 * and type, and copies between length-prefixed and zero-terminated strings.
 */
#include "support/TempFolder.h"
#include "toolkit/corpus/hfs/FindString.h"
#include "toolkit/corpus/hfs/PString.h"
#include "toolkit/corpus/hfs/TCatWalker.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

TEST(FindString, FindsAPatternOfAnyLengthAcrossChunks) {
    const test::TempFolder temp;
    for (const std::size_t length : {1, 6, 1024, 3000}) {
        for (const std::size_t offset : {0, 1021, 1024, 5000}) {
            // The two leading P's are a decoy that Seek(2) passes. Results count from the position
            // where the search starts, so the match is at offset, not 2 + offset.
            const auto path =
                temp.Write("file", "PP" + std::string(offset, '.') + std::string(length, 'P'));
            os::FileReader file = *os::FileReader::Open(path);
            file.Seek(2);
            EXPECT_EQ(*FindString(std::string(length, 'P'), file), offset);
            EXPECT_EQ(file.Position(), 2 + offset);
            // The search before left the file at its match, so this one finds the same place at
            // distance 0. The last search respects case and runs to the end of the file.
            EXPECT_EQ(*FindStringCaseInsensitive(std::string(length, 'p'), file), 0U);
            EXPECT_EQ(FindString(std::string(length, 'p'), file).Error(), os::FileError::EndOfFile);
        }
    }
}

TEST(TCatWalker, FindsItemsByTypeOrByTheEndOfTheirName) {
    const test::TempFolder temp;
    for (const char* name : {"a.txt", "book idx", "dx", "sub/x"})
        temp.Write(name, "");
    const auto walk = [&](const char* creator, const char* type) {
        std::string names;
        TCatWalker walker(*os::LocateFolder(temp.Path()), FourChars(creator), FourChars(type));
        while (const auto spec = walker.NextFileSpec())
            names += spec->name + ',';
        EXPECT_EQ(walker.NextFile().Error(), os::FileError::NotFound);
        return names;
    };
    // Wildcards let the folder "sub" through, but the walk does not enter it, so "sub/x" is
    // missing.
    EXPECT_EQ(walk("****", "****"), "a.txt,book idx,dx,sub,");
    EXPECT_EQ(walk("****", "TEXT"), "a.txt,book idx,");
    // "book idx" matches by the end of its name, while the shorter "dx" does not.
    EXPECT_EQ(walk("qmtz", "TEXT"), "book idx,");
}

TEST(PString, NeverPassesABuffer) {
    PString copy{};
    // The length byte caps the copy at 255 of the 300 characters.
    pstrcpy(copy, Handle2PString(std::vector<std::uint8_t>(300, 'x')));
    std::array<char, 300> text{};
    EXPECT_EQ(pstrtocstrcpy(text, copy), std::string(255, 'x'));
    // Three bytes hold two characters and the terminator.
    pstrtocstrcpy(std::span(text).first(3), copy);
    EXPECT_STREQ(text.data(), "xx");
}

} // namespace
} // namespace vandrel
