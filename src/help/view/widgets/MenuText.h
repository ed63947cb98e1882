#pragma once

#include <QString>

namespace vandrel {

/// `title` as the text of a menu item, where "&" and a tab would otherwise announce keys.
inline QString menuText(QString title) {
    return title.replace(u'&', QLatin1String("&&")).replace(u'\t', u' ');
}

} // namespace vandrel
