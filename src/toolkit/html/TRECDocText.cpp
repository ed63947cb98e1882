/*
 * Delivers a document's text with its tags removed, carriage returns made spaces and entities made
 * single Western bytes. GetNextBuffer() draws on NextByte(), which reads `markup` to its end and
 * then goes on with `second`, whose bytes pass through untranslated.
 */
#include "toolkit/html/TRECDocText.h"

#include "platform/os/WesternEncoding.h"
#include "toolkit/analysis/Ascii.h"
#include "toolkit/html/TRECTextFolderCorpus.h"

#include <algorithm>
#include <array>
#include <string>

namespace vandrel {
namespace {

constexpr std::size_t kMaxEntityLength = 31;
constexpr std::uint8_t kUnknownEntity = '*';

struct Entity {
    std::string_view name;
    char16_t character;
};

// Terms in existing indexes were made with exactly these.
constexpr auto kEntities = std::to_array<Entity>({
    {"AElig", u'Æ'},  {"Agrave", u'À'}, {"Aring", u'Å'},  {"Atilde", u'Ã'}, {"Auml", u'Ä'},
    {"Ccedil", u'Ç'}, {"Eacute", u'É'}, {"Ntilde", u'Ñ'}, {"Oslash", u'Ø'}, {"Otilde", u'Õ'},
    {"Ouml", u'Ö'},   {"Uuml", u'Ü'},   {"aacute", u'á'}, {"acirc", u'â'},  {"aelig", u'æ'},
    {"agrave", u'à'}, {"aring", u'å'},  {"atilde", u'ã'}, {"auml", u'ä'},   {"ccedil", u'ç'},
    {"eacute", u'é'}, {"ecirc", u'ê'},  {"egrave", u'è'}, {"euml", u'ë'},   {"iacute", u'í'},
    {"icirc", u'î'},  {"iexcl", u'¡'},  {"igrave", u'ì'}, {"iuml", u'ï'},   {"micro", u'µ'},
    {"nbsp", u' '},   {"ntilde", u'ñ'}, {"oacute", u'ó'}, {"ocirc", u'ô'},  {"ograve", u'ò'},
    {"ordf", u'ª'},   {"ordm", u'º'},   {"oslash", u'ø'}, {"otilde", u'õ'}, {"ouml", u'ö'},
    {"szlig", u'ß'},  {"uacute", u'ú'}, {"ucirc", u'û'},  {"ugrave", u'ù'}, {"uuml", u'ü'},
    {"yuml", u'ÿ'},
});

// Case counts in names. "eacute" and "#233" give the same byte, while "micro" has no number form,
// so "#181" gives "*".
std::uint8_t EntityByte(std::string_view name) {
    for (const auto& [known, character] : kEntities) {
        // The letters, from "À" on, are also known by their numbers.
        if (name == known || (character >= u'À' && name == '#' + std::to_string(character)))
            return os::UnicodeToWestern(character).value_or(kUnknownEntity);
    }
    return kUnknownEntity;
}

/// The bytes of `range`; none unless the file holds at least `needed` of them.
ByteStream StreamOf(os::FileReader file, ByteRange range, std::uint32_t needed) {
    // The text must lie wholly within the file, but the second range needs only its start there.
    // The sum is made in 64 bits so that it does not wrap.
    const os::Result<std::uint64_t> size = file.Size();
    const bool isHeld = size && std::uint64_t{range.start} + needed <= *size;
    file.Seek(range.start);
    return ByteStream(std::move(file), isHeld ? range.length : 0);
}

} // namespace

TRECDocText::TRECDocText(TRECTextFolderCorpus& corpus, const os::FileReader& page, ByteRange text,
                         ByteRange second)
    : corpus(corpus),
      markup(StreamOf(page, text, text.length)),
      second(StreamOf(page, second, 0)),
      markupLength(text.length) {}

TRECDocText::~TRECDocText() {
    if (corpus.GetDocCount() == 0)
        corpus.FreeStream();
}

std::uint32_t TRECDocText::GetNextBuffer(std::span<std::uint8_t> buffer) {
    std::uint32_t count = 0;
    while (count < buffer.size()) {
        const int byte = NextByte();
        if (byte == ByteStream::kEnd)
            break;
        buffer[count++] = static_cast<std::uint8_t>(byte);
    }
    // At the end of the text the buffer is left untouched and 0 returned.
    if (count > 0)
        std::fill(buffer.begin() + count, buffer.end(), 0);
    return count;
}

int TRECDocText::NextByte() {
    // A loop, since tags may follow each other directly. A tag leaves no space behind, and one
    // that is never closed swallows the rest of `markup`.
    while (markup.Accept('<'))
        markup.SkipThrough('>');

    switch (const int byte = markup.Get()) {
    case '&':
        return TranslateEntity();
    case '\r':
        return ' ';
    case ByteStream::kEnd:
        // When the file was too short for the text, `markup` is empty and its position stays 0,
        // short of the length, so `second` is not read either.
        return markup.Position() == markupLength ? second.Get() : ByteStream::kEnd;
    default:
        return byte;
    }
}

std::uint8_t TRECDocText::TranslateEntity() {
    QXString name = markup.Accept('#') ? "#" : "";
    name += markup.TakeWhile(IsAsciiLetterOrDigit, kMaxEntityLength - name.size());
    // Without a ";" right after it, the name is lost with its ampersand: "R&D lab" becomes "R",
    // two spaces and "lab".
    return markup.Accept(';') ? EntityByte(name) : ' ';
}

std::unique_ptr<QXDocText> TRECDocText::DeepCopy() const {
    // Copied streams keep their place, so the copy goes on from here instead of starting over.
    return std::make_unique<TRECDocText>(*this);
}

} // namespace vandrel
