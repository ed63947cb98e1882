#pragma once

#include "toolkit/corpus/QXDocText.h"
#include "toolkit/html/ByteStream.h"
#include "toolkit/html/TRECTextFolderDoc.h"

namespace vandrel {

class TRECTextFolderCorpus;

/// The text of one document of a page: its first range without tags, with carriage returns as
/// spaces and entities as bytes of the Western 8-bit set, and then its second range as it is.
/// A read error ends the text, and a first range that the file does not hold whole has none.
class TRECDocText : public QXDocText {
public:
    /// `page` is the corpus's open file. The corpus must outlive the text.
    TRECDocText(TRECTextFolderCorpus& corpus, const os::FileReader& page, ByteRange text,
                ByteRange second);
    TRECDocText(const TRECDocText&) = default;
    /// After the page's last document, has the corpus give the file up.
    ~TRECDocText() override;

    /// Zeros the rest of the buffer, unless the text is at its end.
    std::uint32_t GetNextBuffer(std::span<std::uint8_t> buffer) override;
    /// The copy goes on independently from where this text is.
    std::unique_ptr<QXDocText> DeepCopy() const override;

private:
    /// The next byte of the text, or ByteStream::kEnd.
    int NextByte();
    /// Takes what follows an "&".
    std::uint8_t TranslateEntity();

    TRECTextFolderCorpus& corpus;
    ByteStream markup;
    ByteStream second;
    std::uint32_t markupLength;
};

} // namespace vandrel
