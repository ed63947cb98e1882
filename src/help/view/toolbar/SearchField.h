#pragma once

#include "help/view/toolbar/LXTextView.h"

#include <vandrel/HelpView.h>

#include <QMenu>

namespace vandrel {

/// The toolbar's search field. Its magnifier, and the Down key, open the menu of scopes.
class SearchField : public LXTextView {
    Q_OBJECT

public:
    explicit SearchField(HelpView& helpView);

    /// Marks the scope's item in the menu.
    void setScope(SearchScope scope);

    /// Whether the current book's item has been given a name yet. Until then it is not shown.
    bool hasCurrentBookName() const;
    void setCurrentBookName(const QString& name);

Q_SIGNALS:
    void scopeChosen(vandrel::SearchScope scope);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* addScopeItem(SearchScope scope);
    void showScopeMenu();

    QMenu _scopeMenu;
    QAction* _currentBookMenuItem;
    QAction* _allBooksMenuItem;
};

} // namespace vandrel
