#pragma once

#include "toolkit/analysis/QXTerm.h"
#include "toolkit/analysis/QXTokenStream.h"
#include "toolkit/core/FourCharCode.h"
#include "toolkit/core/QXObject.h"

#include <cstdint>
#include <memory>

namespace vandrel {

class QXDocText;
class QXStorage;

/// A way of turning text into terms. An index stores the type of its analysis, since its queries
/// must be analysed as its documents were.
class QXAnalysis : public QXObject {
public:
    FourCharCode GetAnalysisType() const { return analysisType; }

    /// Hooks by which an index lets its analysis write and read settings of its own in a block.
    virtual void Initialize(QXStorage& /*storage*/, std::uint32_t /*blockID*/) {}
    virtual void Open(QXStorage& /*storage*/, std::uint32_t /*blockID*/) {}

    /// A pipeline over `text`. It must not outlive the analysis.
    virtual std::unique_ptr<QXTokenStream>
    MakeTokenStream(std::unique_ptr<QXDocText> text) const = 0;

    /// An empty term of the class that restores this analysis's stored terms.
    virtual std::unique_ptr<QXTerm> GetProtoTerm() const = 0;

protected:
    explicit QXAnalysis(FourCharCode analysisType) : analysisType(analysisType) {}

private:
    FourCharCode analysisType;
};

} // namespace vandrel
