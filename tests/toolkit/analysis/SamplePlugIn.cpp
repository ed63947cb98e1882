// A tokenizer plug-in. It cuts at spaces and has the library build each word, except for a few
// words that make it do what only a plug-in can.

#include "toolkit/analysis/library/PlugInInterface.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Put(std::string_view text, std::uint8_t* buffer, std::uint32_t* length) {
    std::ranges::copy(text, buffer);
    *length = static_cast<std::uint32_t>(text.size());
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

vandrel::IdentifyTokenizerProc _IdentifyTokenizer;
vandrel::GetNextStemProc _GetNextStem;
vandrel::FindSentenceProc _FindSentence;

void _IdentifyTokenizer(char* vendor, char* name, std::uint32_t* version, std::uint32_t selector) {
    std::strcpy(vendor, "Sample vendor");
    std::strcpy(name, "sample");
    *version = 100 + selector;
}

std::uint8_t _GetNextStem(vandrel::GetCharProc* getChar, void* stream,
                          vandrel::BuildRomanWordProc* buildRomanWord, std::uint8_t* term,
                          std::uint32_t* termLength, std::uint8_t* prefix,
                          std::uint32_t* prefixLength, std::uint8_t* ending,
                          std::uint32_t* endingLength, std::uint8_t* replace,
                          std::uint32_t /*selector*/) {
    for (std::uint8_t atEnd = 0; !atEnd;) {
        std::string word;
        for (std::uint8_t byte; (byte = getChar(stream, &atEnd)) != ' ' && !atEnd;)
            word += static_cast<char>(byte);

        if (word == "fail")
            return 0;
        if (word == "overflow") {
            ++*endingLength;
            return 1;
        }
        if (word == "went") {
            Put("go", term, termLength);
            Put("un", prefix, prefixLength);
            Put(word, ending, endingLength);
            *replace = 1;
            return 1;
        }
        // The library drops some words, such as those that are too short; then on to the next.
        std::uint32_t position = 0;
        if (buildRomanWord(reinterpret_cast<const std::uint8_t*>(word.data()),
                           static_cast<std::uint32_t>(word.size()), &position, term, termLength,
                           prefix, prefixLength, ending, endingLength, replace))
            return 1;
    }
    *termLength = 0; // The end of the text.
    return 1;
}

std::uintptr_t _FindSentence(std::uintptr_t a, std::uintptr_t b, std::uintptr_t c, std::uintptr_t d,
                             std::uintptr_t e, std::uint8_t f, std::uint32_t selector) {
    return (((((a * 10 + b) * 10 + c) * 10 + d) * 10 + e) * 10 + f) * 10 + selector;
}

} // extern "C"
#pragma GCC visibility pop
