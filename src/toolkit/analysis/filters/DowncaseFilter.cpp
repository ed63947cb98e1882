#include "toolkit/analysis/filters/DowncaseFilter.h"

#include "toolkit/analysis/Ascii.h"

namespace vandrel {

std::unique_ptr<QXToken> DowncaseFilter::GetNextToken() {
    auto token = NextInputToken();
    if (token) {
        for (char& byte : token->GetTerm().GetMutableData())
            byte = ToAsciiLower(byte);
    }
    return token;
}

} // namespace vandrel
