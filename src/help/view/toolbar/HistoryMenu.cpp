/*
 * Turns history entries into a menu whose items each send the help view to their own entry.
 */
#include "help/view/toolbar/HistoryMenu.h"

#include "help/view/Wording.h"
#include "help/view/widgets/MenuText.h"

#include <vandrel/HelpView.h>
#include <vandrel/HistoryItem.h>

#include <QMenu>

namespace vandrel {

std::unique_ptr<QMenu> makeHistoryMenu(const QString& title,
                                       const QList<std::shared_ptr<HistoryItem>>& entries,
                                       HelpView& view) {
    auto menu = std::make_unique<QMenu>(title);
    for (const std::shared_ptr<HistoryItem>& entry : entries) {
        const QString& name = entry->alternateTitle();
        QAction* item = menu->addAction(menuText(name.isEmpty() ? untitledTitle() : name));
        // The item shares ownership of its entry, so the entry lives on even if the history drops
        // it. With the view as context, the connection ends when the view goes.
        QObject::connect(item, &QAction::triggered, &view,
                         [&view, entry] { view.goToLocation(entry); });
    }
    return menu;
}

} // namespace vandrel
