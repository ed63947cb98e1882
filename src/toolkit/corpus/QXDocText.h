#pragma once

#include "toolkit/core/QXObject.h"

#include <cstdint>
#include <memory>
#include <span>

namespace vandrel {

/// The text of one document, handed out buffer by buffer.
class QXDocText : public QXObject {
public:
    /// Copies the next bytes to the front of `buffer` and returns their number. 0 means that the
    /// text is at its end; a short count does not.
    virtual std::uint32_t GetNextBuffer(std::span<std::uint8_t> buffer) = 0;

    /// An independent text of the same document. Each class says where its copies start.
    virtual std::unique_ptr<QXDocText> DeepCopy() const = 0;
};

} // namespace vandrel
