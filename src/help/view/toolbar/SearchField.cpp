/*
 * Joins a line edit to a popup menu of two scopes. Choosing an item emits scopeChosen, while
 * setScope only moves the check mark and emits nothing, because the items are connected by
 * triggered, which a programmatic setChecked does not raise. The current book's item starts hidden
 * and without text, and that text also serves as the record of whether a name was set.
 */
#include "help/view/toolbar/SearchField.h"

#include "help/view/Wording.h"
#include "help/view/widgets/Glyph.h"
#include "help/view/widgets/MenuText.h"

#include <vandrel/LocalizedStringAccessor.h>

#include <QActionGroup>
#include <QKeyEvent>

namespace vandrel {
namespace {

QString scopeItemText(const QString& name) {
    return menuText(localizedWith("Search %@", {name}));
}

} // namespace

// The menu is declared before the two items in the class, so it already exists when addScopeItem
// adds them to it.
SearchField::SearchField(HelpView& helpView)
    : LXTextView(helpView),
      _scopeMenu("Scope Menu", this),
      _currentBookMenuItem(addScopeItem(SearchScope::CurrentBook)),
      _allBooksMenuItem(addScopeItem(SearchScope::AllBooks)) {
    setPlaceholderText(localized("Ask a Question"));
    setAccessibleName(placeholderText());

    // An action group is exclusive by default, so checking one scope unchecks the other.
    auto* scopes = new QActionGroup(this);
    scopes->addAction(_currentBookMenuItem);
    scopes->addAction(_allBooksMenuItem);
    _currentBookMenuItem->setVisible(false);
    _allBooksMenuItem->setText(scopeItemText(localized("All Books")));
    setScope(helpView.currentSearchScope());

    QAction* magnifier = addAction(glyphIcon(Glyph::SearchMenu), LeadingPosition);
    connect(magnifier, &QAction::triggered, this, &SearchField::showScopeMenu);

    QAction* eraser = addAction(glyphIcon(Glyph::Close), TrailingPosition);
    eraser->setVisible(false);
    connect(eraser, &QAction::triggered, this, &QLineEdit::clear);
    // Follows every change of the text, typed or set by code, so the eraser shows just while there
    // is something to clear.
    connect(this, &QLineEdit::textChanged, eraser,
            [eraser](const QString& text) { eraser->setVisible(!text.isEmpty()); });
}

void SearchField::setScope(SearchScope scope) {
    (scope == SearchScope::AllBooks ? _allBooksMenuItem : _currentBookMenuItem)->setChecked(true);
}

bool SearchField::hasCurrentBookName() const {
    return !_currentBookMenuItem->text().isEmpty();
}

void SearchField::setCurrentBookName(const QString& name) {
    _currentBookMenuItem->setText(scopeItemText(name));
    _currentBookMenuItem->setVisible(true);
}

void SearchField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down)
        showScopeMenu();
    else
        LXTextView::keyPressEvent(event);
}

QAction* SearchField::addScopeItem(SearchScope scope) {
    QAction* item = _scopeMenu.addAction(QString());
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, scope] { Q_EMIT scopeChosen(scope); });
    return item;
}

void SearchField::showScopeMenu() {
    // The point is the field's lower left corner. popup() returns at once, and the choice arrives
    // later through triggered.
    _scopeMenu.popup(mapToGlobal(QPoint(0, height())));
}

} // namespace vandrel
