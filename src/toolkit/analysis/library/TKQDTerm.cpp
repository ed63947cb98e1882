/*
 * Puts a word together again from its stem and cut parts, and reads and writes the term.
 * StoreSize, Store, Skip and Restoring each repeat the same field order. A field added to one must
 * be added to all four, and terms already stored would then no longer read correctly.
 */
#include "toolkit/analysis/library/TKQDTerm.h"

#include "toolkit/analysis/Ascii.h"
#include "toolkit/storage/CountedString.h"

namespace vandrel {

void TKQDTerm::SetEnding(std::string_view bytes) {
    if (!bytes.empty())
        ending = UpToZeroByte(bytes);
}

void TKQDTerm::SetPrefix(std::string_view bytes) {
    if (!bytes.empty())
        prefix = UpToZeroByte(bytes);
}

QXString TKQDTerm::UnStem() const {
    // The ending already holds the whole word, so the stem and prefix must not be added.
    if (replace)
        return ending;
    // The stem "walk" with the ending "ing" and no prefix gives "walking".
    QXString word = prefix;
    word += Text();
    word += ending;
    return word;
}

std::unique_ptr<QXStorable> TKQDTerm::DeepCopy() const {
    return std::make_unique<TKQDTerm>(*this);
}

std::uint32_t TKQDTerm::StoreSize() const {
    return QXTerm::StoreSize() + CountedStringSize(ending) + CountedStringSize(prefix) +
           VInt32Size(replace);
}

void TKQDTerm::Store(QXOutputBlock& out) const {
    QXTerm::Store(out);
    CountedStringWrite(ending, out);
    CountedStringWrite(prefix, out);
    VInt32Write(replace, out);
}

std::unique_ptr<QXStorable> TKQDTerm::Restore(QXInputBlock& in) const {
    return NewRestored<TKQDTerm>(in);
}

void TKQDTerm::Skip(QXInputBlock& in) const {
    CountedStringSkip(in); // The stem
    CountedStringSkip(in); // The ending
    CountedStringSkip(in); // The prefix
    VInt32Read(in);
}

void TKQDTerm::Restoring(QXInputBlock& in, const QXStorable& prototype) {
    QXTerm::Restoring(in, prototype);
    // An empty string changes nothing in the setters, so the term must still have an empty ending
    // and prefix here.
    SetEnding(CountedStringRead(in));
    SetPrefix(CountedStringRead(in));
    replace = static_cast<std::uint8_t>(VInt32Read(in));
}

} // namespace vandrel
