/*
 * Owns the viewer's windows and the Library menu that they share. openWindow adds each window to a
 * list of guarded pointers, which turn null when a window deletes itself on closing.
 * frontmostWindow picks from that list for the Library menu and for message boxes. Exceptions that
 * leave an event handler end in notify, which shows them through report.
 */
#include "Application.h"

#include "HelpWindow.h"

#include <vandrel/FrameworkException.h>
#include <vandrel/HelpView.h>
#include <vandrel/Preferences.h>

#include <QMessageBox>

namespace lumendex {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Lumendex");
    setApplicationVersion(LUMENDEX_VERSION);
    vandrel::Preferences::host().registerDefault("LXIncludesKBSearches", true);

    _libraryMenu.setTitle(tr("&Library"));
    _libraryMenu.addAction("Tellura Help");
    _libraryMenu.addSeparator();
    const auto frontmostHelpView = [this] {
        HelpWindow* window = frontmostWindow();
        return window ? &window->helpView() : nullptr;
    };
    _libraryMenuController = std::make_unique<vandrel::LibraryMenuController>(
        _libraryMenu,
        vandrel::LibraryMenuController::Host{frontmostHelpView, [this] { openWindow(); }});
}

// The list is emptied before the first deletion, so a call to frontmostWindow meanwhile finds no
// half-destroyed window.
Application::~Application() {
    // The web views must go before the engine does.
    for (HelpWindow* window : std::exchange(_windows, {}))
        delete window;
}

HelpWindow* Application::openWindow() {
    auto* window = new HelpWindow(*this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Closing a window only nulls its entry; the dead ones are dropped here.
    _windows.removeAll(nullptr);
    _windows << window;
    window->show();
    window->helpView().goHome();
    return window;
}

// An active window wins; failing that, the visible one opened last, as the list runs from oldest
// to newest. Null when none is visible.
HelpWindow* Application::frontmostWindow() const {
    HelpWindow* frontmost = nullptr;
    for (HelpWindow* window : _windows) {
        if (window && window->isActiveWindow())
            return window;
        if (window && window->isVisible())
            frontmost = window;
    }
    return frontmost;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const vandrel::FrameworkException& exception) {
        report(exception.reason(), exception.informativeText());
        return true;
    } catch (const std::exception& exception) {
        report(QString::fromUtf8(exception.what()));
        return true;
    }
}

void Application::report(const QString& message, const QString& informativeText) const {
    qWarning("%s", qUtf8Printable(informativeText.isEmpty() ? message
                                                            : message + '\n' + informativeText));
    auto* box = new QMessageBox(QMessageBox::Critical, tr("Error"), message, QMessageBox::Ok,
                                frontmostWindow());
    box->setInformativeText(informativeText);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, where exec() would run a nested event loop inside notify.
    box->open();
}

} // namespace lumendex
