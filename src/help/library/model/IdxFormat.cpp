/*
 * Reads and writes the block that records an index's analysis type and tokenizer, and compares
 * that tokenizer with an available one. The fields carry no labels, so read() and write() must
 * keep the same sequence.
 */
#include "help/library/model/IdxFormat.h"

#include "toolkit/storage/CountedString.h"

namespace vandrel {

namespace {

/// The block's first number, which readers skip.
constexpr std::uint32_t kPropertiesVersion = 1;
constexpr std::size_t kLongestName = 255;

std::optional<std::string> readName(QXInputBlock& in) {
    // The whole string is consumed before its length is judged, so the next field still starts in
    // the right place.
    const QXString stored = CountedStringRead(in);
    if (stored.size() > kLongestName)
        return std::nullopt;
    // Ends the name at its first zero byte; without one, find() gives a huge value and the full
    // size is used.
    return std::string(stored.data(), std::min(stored.find('\0'), stored.size()));
}

} // namespace

IndexProperties IndexProperties::read(QXStorage& storage) {
    QXInputBlock in(storage, storage.TOC_Get(kIndexPropertiesBlock));
    VInt32Read(in);
    const FourCharCode analysisType = VInt32Read(in);
    const std::optional<std::string> vendor = readName(in);
    const std::optional<std::string> name = readName(in);
    const std::uint32_t version = VInt32Read(in);
    // An overlong name costs only the identity; the analysis type is still returned.
    if (!vendor || !name)
        return {analysisType, std::nullopt};
    return {analysisType, TokenizerIdentity{*vendor, *name, version}};
}

void IndexProperties::write(QXStorage& storage, FourCharCode analysisType,
                            const TokenizerIdentity& tokenizer) {
    // The block is opened with its exact size, so a field added below must be counted here too.
    const std::uint32_t size = VInt32Size(kPropertiesVersion) + VInt32Size(analysisType) +
                               CountedStringSize(tokenizer.vendor) +
                               CountedStringSize(tokenizer.name) + VInt32Size(tokenizer.version);
    QXOutputBlock out(storage, storage.GetNamedBlock(kIndexPropertiesBlock), size);
    VInt32Write(kPropertiesVersion, out);
    VInt32Write(analysisType, out);
    CountedStringWrite(tokenizer.vendor, out);
    CountedStringWrite(tokenizer.name, out);
    VInt32Write(tokenizer.version, out);
}

bool IndexProperties::isMetBy(const TokenizerIdentity& available) const {
    // An index built with version 3 accepts 3 or 4, but not 2. Without a stored identity nothing
    // matches.
    return tokenizer && available.vendor == tokenizer->vendor &&
           available.name == tokenizer->name && available.version >= tokenizer->version;
}

} // namespace vandrel
