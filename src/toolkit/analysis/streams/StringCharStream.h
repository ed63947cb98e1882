#pragma once

#include "toolkit/analysis/streams/QXCharStream.h"

namespace vandrel {

/// The characters of a string, all of which stay available to GetTextSpan().
class StringCharStream final : public QXCharStream {
public:
    explicit StringCharStream(QXString string) : text(std::move(string)) { Serve(text); }

private:
    std::uint32_t GetNextBuffer(std::span<char> /*block*/) override { return 0; }

    QXString text;
};

} // namespace vandrel
