#pragma once

#include <QString>

// The names of the templates that a book may bring.

namespace vandrel {

inline constexpr QLatin1StringView TEMPLATE_FILE_SUFFIX("htm");
/// Without its suffix, which may also be "html".
inline constexpr QLatin1StringView BOOK_TEMPLATE_FILE("toctmpl");
inline constexpr QLatin1StringView TOPIC_LIST_TEMPLATE_FILE("topicListTmpl.htm");

} // namespace vandrel
