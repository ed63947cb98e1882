/*
 * Checks how two environment variables choose the system script and how the script decides the
 * type of a character code. The variables belong to the whole process, so the first test sets them
 * itself and removes them at its end.
 */
#include "platform/os/Script.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vandrel::os {
namespace {

TEST(Script, TheSettingsAreOffUnlessSwitchedOn) {
    // The value "0" counts as off, just like a missing variable.
    unsetenv("VANDREL_JAPANESE_SCRIPT");
    setenv("VANDREL_KOREAN_SCRIPT", "0", 1);
    EXPECT_EQ(SystemScript(), Script::Western);

    setenv("VANDREL_KOREAN_SCRIPT", "1", 1);
    EXPECT_FALSE(IsScriptEnabled(Script::Japanese));
    EXPECT_EQ(SystemScript(), Script::Korean);

    // With both switched on, Japanese comes before Korean. The answers change within one process,
    // so they must follow the environment and not a first reading.
    setenv("VANDREL_JAPANESE_SCRIPT", "1", 1);
    EXPECT_TRUE(IsScriptEnabled(Script::Korean));
    EXPECT_EQ(SystemScript(), Script::Japanese);

    unsetenv("VANDREL_JAPANESE_SCRIPT");
    unsetenv("VANDREL_KOREAN_SCRIPT");
}

TEST(Script, TheTypeOfACodeDependsOnTheScript) {
    using enum CharacterType;
    // One code can differ by script: 0xCA is a blank in Western but a letter in Japanese.
    const struct {
        std::uint16_t code;
        Script script;
        CharacterType type;
    } cases[] = {
        {'\t', Script::Korean, Blank},           {'7', Script::Japanese, Number},
        {'_', Script::Western, Punctuation},     {0xCA, Script::Western, Blank},
        {0xCA, Script::Japanese, Letter},        {0x8140, Script::Japanese, Blank},
        {0x8142, Script::Japanese, Punctuation}, {0x8A20, Script::Japanese, Punctuation},
        {0xA1A1, Script::Korean, Blank},         {0xA3B9, Script::Korean, Number},
        {0xB0A1, Script::Korean, Letter},        {0xB141, Script::Korean, Punctuation},
    };
    for (const auto& [code, script, type] : cases)
        EXPECT_EQ(TypeOfCharacter(code, script), type) << std::hex << code;
}

} // namespace
} // namespace vandrel::os
