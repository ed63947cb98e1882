#include "toolkit/corpus/memory/StringCorpus.h"

#include "toolkit/corpus/StringDocText.h"
#include "toolkit/storage/CountedString.h"

namespace vandrel {

std::unique_ptr<QXStorable> StringDoc::DeepCopy() const {
    return std::make_unique<StringDoc>(*this);
}

std::uint32_t StringDoc::StoreSize() const {
    return CountedStringSize(text);
}

void StringDoc::Store(QXOutputBlock& out) const {
    CountedStringWrite(text, out);
}

std::unique_ptr<QXStorable> StringDoc::Restore(QXInputBlock& in) const {
    return NewRestored<StringDoc>(in);
}

void StringDoc::Restoring(QXInputBlock& in, const QXStorable& /*prototype*/) {
    text = CountedStringRead(in);
}

bool StringDoc::LessThan(const QXOrderedStorable& other) const {
    return text < static_cast<const StringDoc&>(other).text;
}

bool StringDoc::Equal(const QXOrderedStorable& other) const {
    return text == static_cast<const StringDoc&>(other).text;
}

std::unique_ptr<QXDoc> StringCorpus::GetProtoDoc() const {
    return std::make_unique<StringDoc>();
}

std::unique_ptr<QXDocText> StringCorpus::GetDocText(const QXDoc& doc) {
    return std::make_unique<StringDocText>(static_cast<const StringDoc&>(doc).GetText());
}

} // namespace vandrel
