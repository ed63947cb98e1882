// The help view's construction and start-up, and its keys and drops. HelpViewCommands.cpp has what
// a host asks of it.

#include "help/library/registry/CacheController.h"
#include "help/view/Notifications.h"
#include "help/view/ViewParts.h"
#include "help/view/results/SearchResultsTableViewController.h"
#include "platform/os/Process.h"

#include <vandrel/HelpView.h>

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QVBoxLayout>

namespace vandrel {
namespace {

constexpr QSize kMinSize(350, 187);

/// The first of the dragged files; empty when what is dragged holds none.
QString firstDraggedFile(const QDropEvent& event) {
    for (const QUrl& url : event.mimeData()->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

/// Tells the toolkit whether the user is working in this application: its long analyses hand the
/// thread back to the event loop at one pace in front and at another behind. Once for the
/// application, from its first view on.
void followTheFrontProcess() {
    static const bool following = [] {
        const auto note = [](Qt::ApplicationState state) {
            os::SetFrontProcess(state == Qt::ApplicationActive);
        };
        note(QGuiApplication::applicationState());
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, note);
        return true;
    }();
    (void)following;
}

/// Takes the drag as a copy: its source would delete a file that it believes was moved.
void acceptDraggedFile(QDropEvent& event) {
    event.setDropAction(Qt::CopyAction);
    event.setAccepted(!firstDraggedFile(event).isEmpty());
}

} // namespace

void HelpView::registerURLSchemes() {
    WebView::prepareEngine();
}

HelpView::HelpView(QWidget* parent) : QWidget(parent), _parts(std::make_unique<ViewParts>(*this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(&_parts->stack, 1);
    layout->addWidget(&_parts->findPanel);
    setHtmlView(std::make_unique<WebView>());
    setMinSize(kMinSize);
    setAcceptDrops(true);
    followTheFrontProcess();

    // The registry may post this from the thread that enters the books.
    _parts->booksEntered = NotificationCenter::shared().observe(
        CacheControllerDoneInitializingHelpBooks, [this](const Notification&) {
            QMetaObject::invokeMethod(this, &HelpView::setupTOC, Qt::QueuedConnection);
        });
    // By the next pass the host has put the view into its window.
    QMetaObject::invokeMethod(this, &HelpView::setupFirstResponder, Qt::QueuedConnection);
}

HelpView::~HelpView() {
    // Otherwise the keyboard would wander from one dying part to the next.
    if (QWidget* focus = window()->focusWidget();
        focus && (isAncestorOf(focus) || focus == toolbarController().searchField()))
        focus->clearFocus();
}

void HelpView::setupFirstResponder() {
    if (!controller()) {
        setController(std::make_unique<HelpViewController>(htmlView()));
        controller()->setWindow(window());
        controller()->initializeForSearching();
        if (_parts->doneLoadingHelpBooks) {
            // The host's searches come before the recorded set-up that would otherwise make it.
            controller()->initControllersHighLevelSearchController();
            _parts->delayedActions.execute();
        }
    }

    // Books from the cache file, or entered for an earlier window, are not announced again.
    const CacheController& registry = CacheController::sharedCacheController();
    const bool booksAreThere = !registry.userIndices().isEmpty() || !registry.userBooks().isEmpty();
    if (booksAreThere && !_parts->doneLoadingHelpBooks)
        QMetaObject::invokeMethod(this, &HelpView::setupTOC, Qt::QueuedConnection);

    if (_parts->presenter.shownResults())
        setFocus();
    else
        makeSearchTextFieldFirstResponder();
}

void HelpView::setupTOC() {
    setDoneLoadingHelpBooks(true);
    _parts->delayedActions.runOrRecord(controller() != nullptr, [this] {
        NotificationCenter& center = NotificationCenter::shared();
        center.post(HelpViewWantsMenuPopulatedNotification);
        controller()->initControllersHighLevelSearchController();
        _parts->delayedActions.execute();
        if (const QString title = window()->windowTitle(); !title.isNull()) {
            controller()->setScopeChanged(true);
            center.post(HelpViewWantsItemSelectedNotification, window(),
                        {{HelpViewTitleKey, title}});
        }
    });
}

void HelpView::setDoneLoadingHelpBooks(bool done) {
    _parts->doneLoadingHelpBooks = done;
}

HelpViewController* HelpView::controller() const {
    return _parts->controller.get();
}

void HelpView::setController(std::unique_ptr<HelpViewController> controller) {
    _parts->presenter.attach(controller.get());
    _parts->controller = std::move(controller);
    // The old controller has left the web view without delegates.
    if (_parts->controller)
        _parts->controller->setWebController(htmlView());
}

HelpViewToolbarController& HelpView::toolbarController() const {
    return _parts->toolbarController;
}

WebView& HelpView::htmlView() const {
    return *_parts->htmlView;
}

void HelpView::setHtmlView(std::unique_ptr<WebView> view) {
    view->setUIDelegate(&_parts->uiDelegate);
    _parts->stack.addWidget(view.get());
    if (!_parts->htmlView || !_parts->presenter.shownResults()) {
        _parts->stack.setCurrentWidget(view.get());
        setFocusProxy(view.get());
    }
    if (controller())
        controller()->setWebController(*view);
    _parts->htmlView = std::move(view);
}

void HelpView::setHomeButtonMenu(QMenu* menu) {
    toolbarController().setHomeButtonMenu(menu);
}

QSize HelpView::sizeHint() const {
    return {760, 560};
}

void HelpView::makeSearchTextFieldFirstResponder() {
    if (QLineEdit* field = toolbarController().searchField()) {
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    }
}

void HelpView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    SearchResultsTableViewController* results = _parts->presenter.shownResults();
    if (results && (key == Qt::Key_Return || key == Qt::Key_Enter))
        results->handleRowDoubleClick();
    else if (control && key == Qt::Key_Left)
        goBack();
    else if (control && key == Qt::Key_Right)
        goForward();
    else if (key == Qt::Key_Help)
        Q_EMIT helpRequested();
    else
        QWidget::keyPressEvent(event);
}

bool HelpView::focusNextPrevChild(bool next) {
    // Tab leads from the table, or from the page's last link, back to the search field.
    const bool inFindPanel = _parts->findPanel.isAncestorOf(QApplication::focusWidget());
    if (!next || inFindPanel || !toolbarController().searchField())
        return QWidget::focusNextPrevChild(next);
    makeSearchTextFieldFirstResponder();
    return true;
}

void HelpView::dragEnterEvent(QDragEnterEvent* event) {
    acceptDraggedFile(*event);
}

void HelpView::dragMoveEvent(QDragMoveEvent* event) {
    acceptDraggedFile(*event);
}

void HelpView::dropEvent(QDropEvent* event) {
    acceptDraggedFile(*event);
    if (!event->isAccepted())
        return;
    setDraggedPath(firstDraggedFile(*event));
    if (controller())
        controller()->handleURL(QUrl::fromLocalFile(draggedPath()));
}

QString HelpView::draggedPath() const {
    return _parts->draggedPath;
}

void HelpView::setDraggedPath(const QString& path) {
    _parts->draggedPath = path;
}

} // namespace vandrel
