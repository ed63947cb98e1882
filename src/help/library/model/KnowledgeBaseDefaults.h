#pragma once

#include <QString>

namespace vandrel {

inline constexpr QLatin1String ORVEX_KB_PRODUCT_DEFAULT_VALUE("");
inline constexpr QLatin1String ORVEX_KB_VERSION_DEFAULT_VALUE("");

/// The host of the default knowledge base: the environment's VANDREL_KB_HOST, else a name under
/// ".invalid", to which nothing is ever sent.
QString ORVEX_KB_HOSTNAME();

/// What the hosts of the maker's own support articles end with: the environment's
/// VANDREL_SUPPORT_DOMAIN, which begins with a dot, else a domain under ".invalid".
QString ORVEX_WEB_DOMAIN();

/// The search URL template of a book that names no knowledge base of its own.
QString ORVEX_KB_URL_DEFAULT_VALUE();

} // namespace vandrel
