#pragma once

#include "toolkit/core/Progress.h"
#include "toolkit/core/QXObject.h"

#include <functional>

namespace vandrel {

class QXDoc;
class QXIndex;
class QXTerm;

/// How far an operation is, and what it is at, if anything. Valid only during the callback.
class QXProgressReport : public QXObject {
public:
    float GetPercent() const { return percent; }
    const QXIndex* GetIndex() const { return index; }
    const QXDoc* GetDocument() const { return document; }

    void SetPercent(float newPercent) { percent = newPercent; }
    void SetIndex(const QXIndex* newIndex) { index = newIndex; }
    void SetDocument(const QXDoc* newDocument) { document = newDocument; }

private:
    float percent = 0;
    const QXIndex* index = nullptr;
    const QXDoc* document = nullptr;
};

class RankedProgress : public QXProgressReport {
public:
    /// The query term that is being prepared.
    const QXTerm* GetTerm() const { return term; }
    void SetTerm(const QXTerm* newTerm) { term = newTerm; }

private:
    const QXTerm* term = nullptr;
};

/// Returns true to stop the operation.
using RankedProgressFn = std::function<bool(const RankedProgress&)>;

/// Who is to be told of a ranked operation's progress: by default nobody, and then nothing stops
/// it.
struct RankedProgressRequest {
    RankedProgressFn progressFn;
    std::uint32_t frequency = 0; ///< The least time between two reports, in units of clock().
};

/// The Progress of one ranked operation, which passes each report on with what the operation is at.
class RankedProgressData : public Progress {
public:
    /// `request` must outlive the operation.
    explicit RankedProgressData(const RankedProgressRequest& request)
        : Progress(request.frequency, RankedPhaseProgressFn(request.progressFn, *this)) {}

    RankedProgress& Current() { return progress; }

private:
    static ProgressCallback RankedPhaseProgressFn(const RankedProgressFn& progressFn,
                                                  RankedProgressData& data) {
        if (!progressFn)
            return {};
        return [&progressFn, &data](float percent) {
            data.progress.SetPercent(percent);
            return progressFn(data.progress);
        };
    }

    RankedProgress progress;
};

} // namespace vandrel
