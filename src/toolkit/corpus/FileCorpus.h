#pragma once

#include "platform/os/FileReader.h"
#include "toolkit/corpus/QXCorpus.h"

namespace vandrel {

/// A file named by its path in the file system, and ordered by that path's bytes.
class FileDoc : public QXDoc {
public:
    FileDoc() = default;
    explicit FileDoc(std::string_view path) : path(path) {}

    std::string_view GetPath() const { return path; }

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;
    bool LessThan(const QXOrderedStorable& other) const override;
    bool Equal(const QXOrderedStorable& other) const override;

private:
    QXString path;
};

/// The bytes of a file. Raises InvalidDocument when it cannot be opened or read.
class FileDocText : public QXDocText {
public:
    explicit FileDocText(std::string_view path);

    std::uint32_t GetNextBuffer(std::span<std::uint8_t> buffer) override;
    /// The copy opens the file again, and goes on from where this text is.
    std::unique_ptr<QXDocText> DeepCopy() const override;

private:
    QXString path;
    os::FileReader stream;
};

/// The corpus of FileDocs. It has no settings and cannot list its documents.
class FileCorpus : public QXCorpus {
public:
    using QXCorpus::QXCorpus;

    std::unique_ptr<QXDoc> GetProtoDoc() const override;
    std::unique_ptr<QXDocText> GetDocText(const QXDoc& doc) override;
};

} // namespace vandrel
