#include "toolkit/analysis/filters/ShortWordFilter.h"

#include "toolkit/analysis/Ascii.h"

#include <algorithm>

namespace vandrel {

std::unique_ptr<QXToken> ShortWordFilter::GetNextToken() {
    while (auto token = NextInputToken()) {
        const std::string_view word = token->GetTerm().GetData();
        if (word.size() >= minLength || !std::ranges::all_of(UpToZeroByte(word), IsAsciiLetter))
            return token;
    }
    return nullptr;
}

} // namespace vandrel
