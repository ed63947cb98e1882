#pragma once

#include <cstddef>
#include <cstdint>

namespace vandrel {

// The calling interface between the library and a tokenizer plug-in, which is built apart from it.
// See docs/analysis.md.

/// The size of the vendor and name buffers.
inline constexpr std::size_t kPlugInIdentitySize = 256;

/// The size of the term, prefix and ending buffers.
inline constexpr std::size_t kPlugInWordSize = 64;

extern "C" {

/// The next byte of `stream`. At the end of the text it is 0, and `*atEnd` becomes 1.
using GetCharProc = std::uint8_t(void* stream, std::uint8_t* atEnd);

/// Makes the Western word that begins at `text[*position]` and moves the position past it. False,
/// with the three lengths at 0, when no word is accepted there.
using BuildRomanWordProc = bool(const std::uint8_t* text, std::uint32_t length,
                                std::uint32_t* position, std::uint8_t* term,
                                std::uint32_t* termLength, std::uint8_t* prefix,
                                std::uint32_t* prefixLength, std::uint8_t* ending,
                                std::uint32_t* endingLength, std::uint8_t* replace);

/// "_IdentifyTokenizer": writes two zero-terminated strings and a number.
using IdentifyTokenizerProc = void(char* vendor, char* name, std::uint32_t* version,
                                   std::uint32_t tokenizerSelector);

/// "_GetNextStem": produces the next word, and returns 0 on failure. Each length holds the size of
/// its buffer on entry and the bytes written on return; a term length of 0 ends the text.
using GetNextStemProc = std::uint8_t(GetCharProc* getChar, void* stream,
                                     BuildRomanWordProc* buildRomanWord, std::uint8_t* term,
                                     std::uint32_t* termLength, std::uint8_t* prefix,
                                     std::uint32_t* prefixLength, std::uint8_t* ending,
                                     std::uint32_t* endingLength, std::uint8_t* replace,
                                     std::uint32_t tokenizerSelector);

/// "_FindSentence": the library only passes these arguments on, and gives them no meaning.
using FindSentenceProc = std::uintptr_t(std::uintptr_t, std::uintptr_t, std::uintptr_t,
                                        std::uintptr_t, std::uintptr_t, std::uint8_t,
                                        std::uint32_t tokenizerSelector);

} // extern "C"

} // namespace vandrel
