#pragma once

#include "toolkit/storage/QXStorable.h"

namespace vandrel {

/// Names one document of a corpus. Documents that are Equal() count as the same document.
class QXDoc : public QXOrderedStorable {
public:
    /// Empty for a class whose documents have no names.
    virtual QXString GetName() const { return {}; }
};

} // namespace vandrel
