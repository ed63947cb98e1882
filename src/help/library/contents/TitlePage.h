#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vandrel {

/// The page that describes the book or chapter in a folder.
struct TitlePage {
    QString path;
    QByteArray bytes;
};

/// The page that the folder's "TOCHelper.toc" names; without that file, the one that a ".help"
/// bundle names; in any other folder, the first page with the title tag. The index names in a
/// "TOCHelper.toc" go to the registry.
std::optional<TitlePage> findTitlePage(const QString& folder);

} // namespace vandrel
