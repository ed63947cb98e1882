#pragma once

#include "platform/web/WebDelegates.h"

namespace vandrel {

/// A delegate that can always be called: while none is set, the interface's defaults answer.
template <class Interface>
class DelegateSlot {
public:
    void set(Interface* delegate) { _delegate = delegate; }
    Interface* operator->() { return _delegate ? _delegate : &_defaults; }

private:
    Interface* _delegate = nullptr;
    Interface _defaults;
};

struct Delegates {
    DelegateSlot<WebPolicyDelegate> policy;
    DelegateSlot<WebFrameLoadDelegate> frameLoad;
    DelegateSlot<WebResourceLoadDelegate> resourceLoad;
    DelegateSlot<WebUIDelegate> ui;
};

} // namespace vandrel
