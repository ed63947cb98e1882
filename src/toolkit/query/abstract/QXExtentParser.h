#pragma once

#include "toolkit/corpus/memory/QXExtentCorpus.h"
#include "toolkit/query/RankedProgress.h"

#include <optional>
#include <span>

namespace vandrel {

/// The callback of an extent parser or an abstractor that is given none. It never asks to stop.
bool DefaultProgFun(const RankedProgress& progress);

/// `request`, or DefaultProgFun at most every 10000 units of clock() when it names no callback.
RankedProgressRequest OrDefaultProgFun(const RankedProgressRequest& request);

/// Cuts a text into extents: passages that are numbered from 1 in the order of the text, and
/// grouped by paragraph from 0. Positions are offsets into the buffer.
///
/// The buffer must outlive the extents. Line breaks in it may be overwritten with spaces; when
/// returns are removed, those that the parser passes are.
class QXExtentParser : public QXObject {
public:
    /// Starts over.
    void SetBuffer(std::span<char> newBuffer);
    std::string_view GetBuffer() const { return {buffer.data(), buffer.size()}; }
    std::uint32_t GetBufferLength() const { return buffer.size(); }

    /// Null when there is no further extent. Reports once, whatever the request's frequency; a
    /// callback that asks to stop sets IsCancelled(), and the extent is still returned.
    virtual std::unique_ptr<QXExtentDoc> GetNextExtent(const RankedProgressRequest& request = {});
    /// Tells the callback of `request` how much of the buffer has been read. True means stop.
    bool ReportProgress(const RankedProgressRequest& request) const;

    bool IsCancelled() const { return cancelled; }
    bool AreReturnsRemoved() const { return returnsRemoved; }

    // The last extent that was found.
    std::optional<std::uint32_t> GetStartOfExtent() const { return startOfExtent; }
    void SetStartOfExtent(std::optional<std::uint32_t> start) { startOfExtent = start; }
    std::uint32_t GetExtentLength() const { return extentLength; }
    void SetExtentLength(std::uint32_t length) { extentLength = length; }
    std::uint32_t GetGroupNumber() const { return groupNumber; }
    void SetGroupNumber(std::uint32_t number) { groupNumber = number; }
    std::uint32_t GetOrderNumber() const { return orderNumber; }
    void SetOrderNumber(std::uint32_t number) { orderNumber = number; }

    // What is still to be read.
    std::uint32_t GetStartOfNext() const { return startOfNext; }
    void SetStartOfNext(std::uint32_t start) { startOfNext = start; }
    std::uint32_t GetBytesLeft() const { return bytesLeft; }
    void SetBytesLeft(std::uint32_t count) { bytesLeft = count; }

protected:
    struct NextExtent {
        std::unique_ptr<QXExtentDoc> extent;
        bool finished = true; ///< No further one is to be asked for.
    };

    QXExtentParser() = default;
    QXExtentParser(std::span<char> text, bool removeReturns);

    virtual NextExtent GettingNextExtent(const RankedProgressRequest& request) = 0;

    /// The buffer up to the end of the bytes that are left.
    std::span<char> TextToParse() const;

private:
    std::uint32_t startOfNext = 0;
    std::optional<std::uint32_t> startOfExtent;
    std::uint32_t extentLength = 0;
    std::span<char> buffer;
    std::uint32_t bytesLeft = 0;
    std::uint32_t groupNumber = 0;
    std::uint32_t orderNumber = 0;
    bool cancelled = false;
    bool returnsRemoved = true;
    bool done = true;
};

} // namespace vandrel
