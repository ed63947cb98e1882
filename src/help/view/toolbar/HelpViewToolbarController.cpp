/*
 * Makes the toolbar's items and keeps them in step with the help view. The navigation and home
 * buttons exist from construction on, while the progress indicator and search field are made when
 * their items are first asked for, so code that touches the field from outside its setup checks
 * for it. Clicks and typed queries go to the help view; its state comes back through
 * updateNavButtons(), updateCurrentBookItem() and two notifications that the search field's setup
 * observes.
 */
#include "help/view/Notifications.h"
#include "help/view/toolbar/SearchField.h"
#include "help/view/widgets/GlyphButton.h"
#include "help/view/widgets/ProgressIndicator.h"

#include <vandrel/HelpView.h>
#include <vandrel/HelpViewController.h>
#include <vandrel/HelpViewToolbarController.h>
#include <vandrel/LocalizedStringAccessor.h>
#include <vandrel/NotificationCenter.h>

#include <QHBoxLayout>
#include <QToolBar>
#include <QWidgetAction>

namespace vandrel {
namespace {

constexpr QSize kGlyphSize(20, 20);

// The least that each control takes; a large font or a roomy style makes it grow.
constexpr QSize kNavButtonsSize(53, 25);
constexpr QSize kHomeButtonSize(50, 25);
constexpr QSize kSearchFieldSize(200, 22);

/// Gives the button a new menu. The old one may be the very menu whose item is being carried out.
void replaceMenu(GlyphButton& button, std::unique_ptr<QMenu> menu) {
    QMenu* old = button.menu();
    // Calling setParent() without flags would clear the popup flag and turn the menu into a plain
    // child of the button. The button has to be the parent, since setMenu() takes no ownership.
    menu->setParent(&button, menu->windowFlags());
    button.setMenu(menu.release());
    if (old)
        old->deleteLater();
}

} // namespace

/// Each control belongs to its item.
struct HelpViewToolbarController::Controls {
    QWidget* navButtons = nullptr;
    GlyphButton* backButton = nullptr;
    GlyphButton* forwardButton = nullptr;
    GlyphButton* homeButton = nullptr;
    ProgressIndicator* progressIndicator = nullptr;
    SearchField* searchField = nullptr;
    // Both are set along with the search field, because their callbacks use it.
    Observation itemSelected;
    Observation changedQuery;
};

HelpViewToolbarController::HelpViewToolbarController(HelpView& helpView)
    : _helpView(helpView), _controls(std::make_unique<Controls>()) {
    // Made at once, because updateNavButtons() and setHomeButtonMenu() use these buttons without a
    // check.
    setupSegmentedButtons();
}

HelpViewToolbarController::~HelpViewToolbarController() {
    // Each item deletes the control it holds. The items are children of this object as well, but
    // deleting one takes it off the list of children, so none is deleted twice.
    qDeleteAll(_toolbarItems);
}

void HelpViewToolbarController::addDefaultItemsTo(QToolBar& toolbar) {
    for (const QString& identifier : toolbarDefaultItemIdentifiers()) {
        // No item is ever stored for kFlexibleSpaceItem, so it comes back null and becomes an
        // empty widget that takes the spare width.
        if (QAction* item = toolbarItemForItemIdentifier(identifier)) {
            toolbar.addAction(item);
        } else {
            auto* space = new QWidget(&toolbar);
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            toolbar.addWidget(space);
        }
    }
}

QStringList HelpViewToolbarController::toolbarDefaultItemIdentifiers() {
    return {kNavButtonsItem, kHomeButtonItem, kFlexibleSpaceItem, kProgressIndicatorItem,
            kSearchFieldItem};
}

QStringList HelpViewToolbarController::toolbarAllowedItemIdentifiers() {
    return toolbarDefaultItemIdentifiers();
}

QAction* HelpViewToolbarController::toolbarItemForItemIdentifier(const QString& identifier) {
    if (identifier == kProgressIndicatorItem && !_controls->progressIndicator) {
        _controls->progressIndicator = new ProgressIndicator;
        addItem(identifier, _controls->progressIndicator);
    } else if (identifier == kSearchFieldItem && !_controls->searchField) {
        setupSearchField();
    }
    // A second request gets the item made by the first; an identifier without an item gives null.
    return _toolbarItems.value(identifier);
}

QWidget* HelpViewToolbarController::navButtons() const {
    return _controls->navButtons;
}

QWidget* HelpViewToolbarController::homeButton() const {
    return _controls->homeButton;
}

QLineEdit* HelpViewToolbarController::searchField() const {
    return _controls->searchField;
}

QWidget* HelpViewToolbarController::progressIndicator() const {
    return _controls->progressIndicator;
}

void HelpViewToolbarController::setHomeButtonMenu(QMenu* menu) {
    // The button does not take ownership of this menu, unlike the ones that replaceMenu() gives it
    // as children.
    _controls->homeButton->setMenu(menu);
}

void HelpViewToolbarController::updateNavButtons() {
    // Menus and enabled states are taken from the help view as it is now, so this has to follow a
    // change in its history.
    replaceMenu(*_controls->forwardButton, _helpView.forwardListMenu());
    _controls->forwardButton->setEnabled(_helpView.canGoForward());
    replaceMenu(*_controls->backButton, _helpView.backListMenu());
    _controls->backButton->setEnabled(_helpView.canGoBack());
}

void HelpViewToolbarController::updateCurrentBookItem() {
    if (_controls->searchField)
        _controls->searchField->setCurrentBookName(_helpView.currentWindowTitle());
}

void HelpViewToolbarController::changeSearchScope(SearchScope scope) {
    if (_controls->searchField)
        _controls->searchField->setScope(scope);
    _helpView.setCurrentSearchScope(scope);
}

void HelpViewToolbarController::addItem(const QString& identifier, QWidget* control) {
    auto* item = new QWidgetAction(this);
    item->setObjectName(identifier);
    // The item takes ownership of the control, which it can show in only one toolbar at a time.
    item->setDefaultWidget(control);
    _toolbarItems.insert(identifier, item);
}

void HelpViewToolbarController::setupSegmentedButtons() {
    Controls& controls = *_controls;

    controls.navButtons = new QWidget;
    controls.navButtons->setMinimumSize(kNavButtonsSize);
    auto* segments = new QHBoxLayout(controls.navButtons);
    segments->setContentsMargins({});
    segments->setSpacing(0);
    const auto addSegment = [&](Glyph glyph, const QString& name) {
        auto* button = new GlyphButton(glyph, name);
        button->setIconSize(kGlyphSize);
        button->setEnabled(false);
        // The count is read before the button joins the layout, so Back reports segment 0 and
        // Forward 1. Adding them in another order would swap the numbers.
        connect(button, &QToolButton::clicked, this,
                [this, segment = segments->count()] { _helpView.navButtonPressed(segment); });
        segments->addWidget(button);
        return button;
    };
    controls.backButton = addSegment(Glyph::Back, localized("Back"));
    controls.forwardButton = addSegment(Glyph::Forward, localized("Forward"));
    addItem(kNavButtonsItem, controls.navButtons);

    controls.homeButton = new GlyphButton(Glyph::Home, localized("Home"));
    controls.homeButton->setIconSize(kGlyphSize);
    controls.homeButton->setMinimumSize(kHomeButtonSize);
    controls.homeButton->setShowsMenuIndicator(true);
    connect(controls.homeButton, &QToolButton::clicked, &_helpView, &HelpView::goHome);
    addItem(kHomeButtonItem, controls.homeButton);
}

void HelpViewToolbarController::setupSearchField() {
    auto* field = _controls->searchField = new SearchField(_helpView);
    field->setFixedWidth(kSearchFieldSize.width());
    // The width is fixed but the height may grow: a field that wants 28 gets 28, one that wants 19
    // gets 22.
    field->setMinimumHeight(std::max(kSearchFieldSize.height(), field->sizeHint().height()));
    connect(field, &QLineEdit::returnPressed, this,
            [this, field] { _helpView.doSearch(field->text()); });
    connect(field, &SearchField::scopeChosen, this, &HelpViewToolbarController::changeSearchScope);
    addItem(kSearchFieldItem, field);

    // The sender is compared on arrival, since a host may fill its toolbar before the help view is
    // in its window.
    NotificationCenter& center = NotificationCenter::shared();
    // Only a name that is already there is replaced; updateCurrentBookItem() sets one without that
    // condition.
    _controls->itemSelected =
        center.observe(HelpViewWantsItemSelectedNotification, [this, field](const auto& note) {
            if (note.sender == _helpView.window() && field->hasCurrentBookName())
                field->setCurrentBookName(note.userInfo.value(HelpViewTitleKey).toString());
        });
    // Setting the text does not emit returnPressed, so showing the query starts no new search.
    _controls->changedQuery =
        center.observe(HelpViewControllerChangedQueryNotification, [this, field](const auto& note) {
            if (note.sender == _helpView.window() && _helpView.controller())
                field->setText(_helpView.controller()->currentQuery());
        });
}

} // namespace vandrel
