#pragma once

#include <vandrel/Export.h>

#include <QObject>

#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace vandrel {

class HelpView;

/// Keeps a host's Library menu in step with the installed books, marks the book that the front
/// window shows, and opens the one that the user chooses. Main thread only.
class VANDREL_EXPORT LibraryMenuController : public QObject {
    Q_OBJECT

public:
    /// What the controller needs of the application.
    struct Host {
        /// The view of the frontmost help window; null when no window is open.
        std::function<HelpView*()> frontmostHelpView;
        /// Opens a new help window.
        std::function<void()> newDocument;
    };

    /// The menu's first two items stay the host's, and the books follow them. The first stands for
    /// the system's main book: it gets that book's title and icon, and opens it. The menu must
    /// outlive the controller.
    LibraryMenuController(QMenu& libraryMenu, Host host);
    ~LibraryMenuController() override;

    QMenu& libraryMenu() const;

    /// Names an item that every rebuild takes out of the menu, with its separator.
    void setDeveloperHelpItems(QAction* item, QAction* separator);

    /// Rebuilds the menu now. It happens by itself when the menu is first shown after the books
    /// have been loaded.
    void populateMenu();
    /// Takes out everything after the first two items.
    void removeAllItemsFromLibraryMenu();

    /// Opens a window first when there is none.
    HelpView* frontmostWindowsHelpView() const;

private:
    struct Private;

    void menuNeedsUpdate();
    void adoptBookItem(QAction& item);
    void validateMenuItems();
    void openBook(const QAction& item) const;

    std::unique_ptr<Private> _private;
};

} // namespace vandrel
