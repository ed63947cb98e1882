#pragma once

#include "platform/web/WebDataSource.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace vandrel {

class FrameLoader;
struct ProvisionalLoad;

/// The child indexes that lead from the main frame to a frame.
using FramePath = QList<int>;

/// A frame of a web view. The main frame lives as long as the view; any other goes when its parent
/// shows another document, so keep it in a QPointer.
class WebFrame : public QObject {
    Q_OBJECT

public:
    WebFrame(FrameLoader& loader, WebFrame* parent, int index);
    ~WebFrame() override;

    /// Starts a load in place of any that is under way, unless `isKeptFrom` its requester. No
    /// delegate is called before this returns.
    void loadRequest(const WebRequest& request);
    /// Gives up the load that is under way, or else what the document is still fetching.
    void stopLoading();

    /// Whether this frame or one below it is still fetching or reading its document.
    bool isLoading() const;

    /// The document that is shown; null before the first.
    const WebDataSource* dataSource() const { return _committed.get(); }
    /// The document that is being fetched; null when there is none.
    const WebDataSource* provisionalDataSource() const;
    /// True when a load by `requester` would push aside one that the program or the user has
    /// started and that is still under way: a page may not do that, and its load is dropped.
    bool isKeptFrom(const Requester& requester) const;

    const QString& name() const { return _name; }
    /// The size of the frame's view, in the page's pixels.
    QSize size() const { return _size; }
    const FramePath& path() const { return _path; }

    /// Null for the main frame.
    WebFrame* parentFrame() const { return _parent; }
    QList<WebFrame*> childFrames() const;
    /// This frame and every frame below it, parents first.
    QList<WebFrame*> frameTree();
    /// The first frame of frameTree() with that name, or null.
    WebFrame* findFrameNamed(const QString& name);

private:
    friend class FrameLoader;
    friend class FrameTracker;
    friend class SessionHistory;

    /// Makes the frames on the way when they are not known yet.
    WebFrame& descendant(const FramePath& path);
    void setChildCount(int count);
    bool isInsideLoadingFrame() const;
    /// Forgets the document, and with it the frames below.
    void clear();

    FrameLoader& _loader;
    WebFrame* _parent;
    FramePath _path;
    std::vector<std::unique_ptr<WebFrame>> _children;

    /// The name by which the document signs its reports.
    QString _documentID;
    int _resourceIdentifier = 0;
    QString _name;
    QSize _size;
    QPoint _scrollPosition;
    bool _isComplete = true;
    std::unique_ptr<WebDataSource> _committed;
    std::shared_ptr<ProvisionalLoad> _provisional;
};

} // namespace vandrel
