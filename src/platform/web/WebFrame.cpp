/*
 * Keeps the tree of frames in a web view and answers questions about it by walking up or down from
 * a frame. Starting and stopping loads is left to the FrameLoader that the whole tree shares. Each
 * frame owns its children, so dropping one destroys all that lies below it.
 */
#include "platform/web/WebFrame.h"

#include "platform/web/engine/FrameLoader.h"

#include <algorithm>

namespace vandrel {

WebFrame::WebFrame(FrameLoader& loader, WebFrame* parent, int index)
    : _loader(loader), _parent(parent) {
    // Child 2 of the frame at {0} gets {0, 2}; the main frame's path stays empty.
    if (parent)
        _path = parent->_path + FramePath{index};
}

WebFrame::~WebFrame() = default;

void WebFrame::loadRequest(const WebRequest& request) {
    _loader.load(*this, request, NavigationType::Other, HistoryEffect::Add);
}

bool WebFrame::isKeptFrom(const Requester& requester) const {
    return requester.kind == Requester::Kind::Page && _provisional &&
           _provisional->source.request().requester.kind != Requester::Kind::Page;
}

void WebFrame::stopLoading() {
    _loader.stop(*this);
}

bool WebFrame::isLoading() const {
    // A frame whose own document is complete still counts as loading while a frame below it does.
    return _provisional || !_isComplete ||
           std::any_of(_children.begin(), _children.end(),
                       [](const auto& child) { return child->isLoading(); });
}

const WebDataSource* WebFrame::provisionalDataSource() const {
    return _provisional ? &_provisional->source : nullptr;
}

QList<WebFrame*> WebFrame::childFrames() const {
    QList<WebFrame*> frames;
    for (const auto& child : _children)
        frames.append(child.get());
    return frames;
}

QList<WebFrame*> WebFrame::frameTree() {
    QList<WebFrame*> frames{this};
    for (const auto& child : _children)
        frames.append(child->frameTree());
    return frames;
}

WebFrame* WebFrame::findFrameNamed(const QString& name) {
    for (WebFrame* frame : frameTree()) {
        if (frame->_name == name)
            return frame;
    }
    return nullptr;
}

WebFrame& WebFrame::descendant(const FramePath& path) {
    WebFrame* frame = this;
    for (const int index : path) {
        // Children have no gaps in their indexes: asking a childless frame for index 1 makes both
        // 0 and 1.
        if (index >= std::ssize(frame->_children))
            frame->setChildCount(index + 1);
        frame = frame->_children[index].get();
    }
    return *frame;
}

void WebFrame::setChildCount(int count) {
    for (auto index = static_cast<int>(_children.size()); index < count; ++index)
        _children.push_back(std::make_unique<WebFrame>(_loader, this, index));
    // The loop has already made any frames that were lacking, so this only ever shrinks the list,
    // destroying the frames at its end.
    _children.resize(count);
}

bool WebFrame::isInsideLoadingFrame() const {
    // Looks only at the frames above; whether this one is complete makes no difference.
    return _parent && (!_parent->_isComplete || _parent->isInsideLoadingFrame());
}

// A provisional load is left alone, as are the frame's name and size.
void WebFrame::clear() {
    _children.clear();
    _committed.reset();
    _documentID.clear();
    _scrollPosition = {};
    _isComplete = true;
}

} // namespace vandrel
