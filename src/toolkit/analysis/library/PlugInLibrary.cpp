#include "toolkit/analysis/library/PlugInLibrary.h"

#include "platform/os/CodeImage.h"
#include "toolkit/analysis/library/AnalysisGlobals.h"
#include "toolkit/analysis/library/FindSupport.h"
#include "toolkit/core/QXException.h"

#include <cstdio>
#include <optional>

namespace vandrel {

namespace {

constexpr const char* kIdentifyTokenizer = "_IdentifyTokenizer";
constexpr const char* kGetNextStem = "_GetNextStem";
constexpr const char* kFindSentence = "_FindSentence";

std::optional<os::CodeImage> sPluginTokenizerHeader;

/// The entry point `name`, looked up until it is found and then remembered.
template <class Procedure>
Procedure& EntryPoint(const char* name) {
    static Procedure* entry = nullptr;
    if (!entry)
        entry = reinterpret_cast<Procedure*>(LookupOrNullSymbol(name));
    if (!entry)
        RaisePlugInFailed();
    return *entry;
}

} // namespace

bool AddJapaneseTokenizerLibrary() {
    if (!sPluginTokenizerHeader)
        sPluginTokenizerHeader = os::CodeImage::Load(FindSupportPath() / kPlugInFileName);
    return sPluginTokenizerHeader.has_value();
}

void* LookupSymbol(const char* name) {
    return AddJapaneseTokenizerLibrary() ? sPluginTokenizerHeader->FindSymbol(name) : nullptr;
}

void* LookupOrNullSymbol(const char* name) {
    void* address = LookupSymbol(name);
    if (!address)
        std::fprintf(stderr, "Could not resolve dynamic linkage \"%s\"\n", name);
    return address;
}

void SetUpAnalysisGlobals() {
    if (!AddJapaneseTokenizerLibrary())
        return;
    if (!gPlugInTokenizer)
        gPlugInTokenizer = LookupSymbol(kIdentifyTokenizer) && LookupSymbol(kGetNextStem);
    if (!gPlugInSentencizer)
        gPlugInSentencizer = LookupSymbol(kFindSentence) != nullptr;
}

void MyIdentifyTokenizer(char* vendor, char* name, std::uint32_t* version,
                         std::uint32_t tokenizerSelector) {
    EntryPoint<IdentifyTokenizerProc>(kIdentifyTokenizer)(vendor, name, version, tokenizerSelector);
}

std::uint8_t MyGetNextStem(GetCharProc* getChar, void* stream, BuildRomanWordProc* buildRomanWord,
                           std::uint8_t* term, std::uint32_t* termLength, std::uint8_t* prefix,
                           std::uint32_t* prefixLength, std::uint8_t* ending,
                           std::uint32_t* endingLength, std::uint8_t* replace,
                           std::uint32_t tokenizerSelector) {
    return EntryPoint<GetNextStemProc>(kGetNextStem)(getChar, stream, buildRomanWord, term,
                                                     termLength, prefix, prefixLength, ending,
                                                     endingLength, replace, tokenizerSelector);
}

std::uintptr_t MyFindSentence(std::uintptr_t first, std::uintptr_t second, std::uintptr_t third,
                              std::uintptr_t fourth, std::uintptr_t fifth, std::uint8_t sixth,
                              std::uint32_t tokenizerSelector) {
    return EntryPoint<FindSentenceProc>(kFindSentence)(first, second, third, fourth, fifth, sixth,
                                                       tokenizerSelector);
}

void RaisePlugInFailed() {
    QXThrowException(QXException("Plugin Failed"));
}

} // namespace vandrel
