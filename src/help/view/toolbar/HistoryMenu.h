#pragma once

#include <QList>
#include <QString>

#include <memory>

class QMenu;

namespace vandrel {

class HelpView;
class HistoryItem;

/// A menu with an item for each entry, in their order, that takes the view there.
std::unique_ptr<QMenu> makeHistoryMenu(const QString& title,
                                       const QList<std::shared_ptr<HistoryItem>>& entries,
                                       HelpView& view);

} // namespace vandrel
