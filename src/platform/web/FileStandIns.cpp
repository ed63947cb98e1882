#include "platform/web/FileStandIns.h"

#include <QHash>

namespace vandrel {
namespace {

QHash<QString, QByteArray>& standIns() {
    static QHash<QString, QByteArray> pages;
    return pages;
}

} // namespace

void setStandInForFile(const QString& path, const QByteArray& bytes) {
    standIns().insert(path, bytes);
}

void dropStandInForFile(const QString& path) {
    standIns().remove(path);
}

std::optional<QByteArray> standInForFile(const QString& path) {
    const auto found = standIns().constFind(path);
    if (found == standIns().constEnd())
        return std::nullopt;
    return *found;
}

} // namespace vandrel
