#pragma once

#include <vandrel/LibraryMenuController.h>

#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace lumendex {

class HelpWindow;

/// The viewer: its windows, the Library menu that they share, and the last resort for exceptions.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    /// Shows a new window on the main help book. It deletes itself when it is closed.
    HelpWindow* openWindow();

    QMenu& libraryMenu() { return _libraryMenu; }

    /// Shows an exception as a message instead of letting it into the event loop.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    HelpWindow* frontmostWindow() const;
    void report(const QString& message, const QString& informativeText = {}) const;

    /// Oldest first.
    QList<QPointer<HelpWindow>> _windows;
    QMenu _libraryMenu;
    std::unique_ptr<vandrel::LibraryMenuController> _libraryMenuController;
};

} // namespace lumendex
