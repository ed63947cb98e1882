#pragma once

#include "platform/os/FileReader.h"
#include "toolkit/corpus/extractor/TQXExtractorCorpus.h"
#include "toolkit/corpus/hfs/HFSDoc.h"

#include <optional>

namespace vandrel {

using THFSExtractorDoc = HFSDoc;

/// Files anywhere on the mounted volumes, read through extractors. Its settings are its volume
/// table.
class THFSExtractorCorpus : public WithVolumeTable<TQXExtractorCorpus> {
public:
    explicit THFSExtractorCorpus(FourCharCode corpusType,
                                 TQXTextExtractorArbitrator* arbitrator = nullptr)
        : WithVolumeTable(corpusType, arbitrator) {}

    std::unique_ptr<QXDoc> GetProtoDoc() const override;
    std::unique_ptr<TQXDocAccessor> GetNewAccessor(const QXDoc& doc) override;
};

/// Reads a file. Its failures carry the platform's error number as their code.
class THFSExtractorDocAccessor : public TQXDocAccessor {
public:
    static constexpr std::int32_t kInvalidModeError = -5382;

    /// To be filled by DeepCopying().
    THFSExtractorDocAccessor() = default;
    /// The corpus is not kept.
    THFSExtractorDocAccessor(const THFSExtractorCorpus& corpus, const THFSExtractorDoc& doc);

    /// Does nothing when the file is open.
    void OpenDoc() override;
    /// Raises when the system reports a failure in closing the file; it is closed all the same.
    void CloseDoc() override;

    std::uint32_t ReadDoc(std::span<std::uint8_t> buffer) override;
    /// Raises for a position outside the file.
    void SetDocReadPosition(ReadOrigin mode, std::int64_t offset) override;
    std::uint64_t GetDocReadPosition() const override;
    std::uint64_t GetDocEOF() const override;

    /// The copy has the file open, at its beginning.
    std::unique_ptr<TQXDocAccessor> DeepCopy() const override;

protected:
    void DeepCopying(const TQXDocAccessor& source) override;

private:
    os::VolumeRef volumeRefNum = 0;
    std::optional<os::FileReader> file;
};

} // namespace vandrel
