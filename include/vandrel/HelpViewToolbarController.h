#pragma once

#include <vandrel/Export.h>

#include <QHash>
#include <QObject>
#include <QStringList>

#include <cstdint>
#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class QToolBar;
class QWidget;

namespace vandrel {

class HelpView;
enum class SearchScope : std::int32_t;

inline constexpr char kNavButtonsItem[] = "com.orvex.lumendex.navButtons";
inline constexpr char kHomeButtonItem[] = "com.orvex.lumendex.homeButton";
inline constexpr char kFlexibleSpaceItem[] = "flexibleSpace";
inline constexpr char kProgressIndicatorItem[] = "com.orvex.lumendex.progressIndicator";
inline constexpr char kSearchFieldItem[] = "com.orvex.lumendex.searchField";

/// Supplies the items of a help window's toolbar and keeps them up to date. The toolbar is the
/// host's; the items are the controller's, and it is its help view's. Main thread only.
class VANDREL_EXPORT HelpViewToolbarController : public QObject {
    Q_OBJECT

public:
    explicit HelpViewToolbarController(HelpView& helpView);
    ~HelpViewToolbarController() override;

    /// Adds the default items to the toolbar, in their order.
    void addDefaultItemsTo(QToolBar& toolbar);

    static QStringList toolbarDefaultItemIdentifiers();
    static QStringList toolbarAllowedItemIdentifiers();
    /// The item, made at the first call. Null for the flexible space, which is the toolbar's own,
    /// and for an unknown identifier.
    QAction* toolbarItemForItemIdentifier(const QString& identifier);

    /// Always null: the controller does not hold the toolbar that it serves.
    static QToolBar* toolbar() { return nullptr; }
    QWidget* navButtons() const;
    QWidget* homeButton() const;
    /// Both are null until their item has been asked for.
    QLineEdit* searchField() const;
    QWidget* progressIndicator() const;

    /// Gives the home button a menu, which stays the caller's.
    void setHomeButtonMenu(QMenu* menu);
    /// Brings the back and forward buttons and their menus in line with the history. A host calls
    /// it on every HelpViewStateChangedNotification.
    void updateNavButtons();
    /// Names the scope menu's first item after the window's title.
    void updateCurrentBookItem();
    /// Marks the scope in the menu and hands it to the help view.
    void changeSearchScope(SearchScope scope);

private:
    struct Controls;

    void addItem(const QString& identifier, QWidget* control);
    void setupSegmentedButtons();
    void setupSearchField();

    HelpView& _helpView;
    std::unique_ptr<Controls> _controls;
    QHash<QString, QAction*> _toolbarItems;
};

} // namespace vandrel
