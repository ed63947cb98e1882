#include "toolkit/corpus/FileCorpus.h"

#include "toolkit/corpus/OrRaise.h"
#include "toolkit/storage/CountedString.h"

namespace vandrel {

std::unique_ptr<QXStorable> FileDoc::DeepCopy() const {
    return std::make_unique<FileDoc>(*this);
}

std::uint32_t FileDoc::StoreSize() const {
    return CountedStringSize(path);
}

void FileDoc::Store(QXOutputBlock& out) const {
    CountedStringWrite(path, out);
}

std::unique_ptr<QXStorable> FileDoc::Restore(QXInputBlock& in) const {
    return std::make_unique<FileDoc>(CountedStringRead(in));
}

bool FileDoc::LessThan(const QXOrderedStorable& other) const {
    return path < static_cast<const FileDoc&>(other).path;
}

bool FileDoc::Equal(const QXOrderedStorable& other) const {
    return path == static_cast<const FileDoc&>(other).path;
}

FileDocText::FileDocText(std::string_view path)
    : path(path), stream(OrRaise(os::FileReader::Open(path), "QXThrowIfNot", InvalidDocument)) {}

std::uint32_t FileDocText::GetNextBuffer(std::span<std::uint8_t> buffer) {
    return OrRaise(stream.Read(buffer), "cannot read the next buffer", InvalidDocument);
}

std::unique_ptr<QXDocText> FileDocText::DeepCopy() const {
    auto copy = std::make_unique<FileDocText>(path);
    copy->stream.Seek(stream.Position());
    return copy;
}

std::unique_ptr<QXDoc> FileCorpus::GetProtoDoc() const {
    return std::make_unique<FileDoc>();
}

std::unique_ptr<QXDocText> FileCorpus::GetDocText(const QXDoc& doc) {
    return std::make_unique<FileDocText>(static_cast<const FileDoc&>(doc).GetPath());
}

} // namespace vandrel
