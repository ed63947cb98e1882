/*
 * Finds the script of an installed font family through fontconfig. Each lookup loads the
 * configuration afresh and lists its fonts with their family names and languages; the first font
 * that bears the name decides, and its languages are tried against a ranked table. Names and
 * language sets read from a font belong to it and are not freed here.
 */
#include "platform/desktop/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <span>
#include <utility>

namespace vandrel {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// A font may carry several names, so each is tried until fontconfig has no further one.
bool hasFamily(const FcPattern& font, const QString& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (family.compare(reinterpret_cast<const char*>(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

ScriptEncoding scriptOf(const FcPattern& font) {
    // Chinese and Korean fonts often cover Japanese too, but seldom the other way round.
    constexpr std::pair<const char*, ScriptEncoding> kScripts[] = {
        {"ko", ScriptEncoding::Korean},
        {"zh-cn", ScriptEncoding::SimplifiedChinese},
        {"zh-tw", ScriptEncoding::TraditionalChinese},
        {"ja", ScriptEncoding::Japanese},
    };
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(&font, FC_LANG, 0, &languages) != FcResultMatch)
        return ScriptEncoding::Western;
    // The first hit wins, so the order matters: a font that lists both ja and zh-cn is
    // SimplifiedChinese. A language that matches only for another territory does not count.
    for (const auto& [language, script] : kScripts) {
        if (FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language)) == FcLangEqual)
            return script;
    }
    return ScriptEncoding::Western;
}

} // namespace

std::optional<ScriptEncoding> scriptOfFontFamily(const QString& family) {
    const Owned<FcConfig> installed(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    // An empty pattern matches every font.
    const Owned<FcPattern> any(FcPatternCreate(), FcPatternDestroy);
    const Owned<FcObjectSet> wanted(FcObjectSetBuild(FC_FAMILY, FC_LANG, nullptr),
                                    FcObjectSetDestroy);
    const Owned<FcFontSet> fonts(FcFontList(installed.get(), any.get(), wanted.get()),
                                 FcFontSetDestroy);
    if (!fonts)
        return std::nullopt;
    for (const FcPattern* font : std::span(fonts->fonts, static_cast<std::size_t>(fonts->nfont))) {
        if (hasFamily(*font, family))
            return scriptOf(*font);
    }
    return std::nullopt;
}

} // namespace vandrel
