#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The meta tags that describe a book or a chapter. Most are also the names of the placeholders in
// a template's row.

namespace vandrel {

inline constexpr QLatin1StringView ORVEX_TITLE("OrvexTitle");
inline constexpr QLatin1StringView ORVEX_URL("OrvexURL");
inline constexpr QLatin1StringView ORVEX_FONT("OrvexFont");
inline constexpr QLatin1StringView ORVEX_SEARCH_RESULTS_FONT("OrvexSearchResultsFont");
inline constexpr QLatin1StringView ORVEX_ICON("OrvexIcon");
inline constexpr QLatin1StringView ORVEX_KB_URL("OrvexKnowledgeBaseURL");
inline constexpr QLatin1StringView ORVEX_KB_URL_MISSPELLED("OrvexKnowldegeBaseURL");
inline constexpr QLatin1StringView ORVEX_KB_PRODUCT("OrvexKnowledgeBaseProduct");
inline constexpr QLatin1StringView ORVEX_KB_VERSION("OrvexKnowledgeBaseVersion");
inline constexpr QLatin1StringView ORVEX_TARGET("OrvexTarget");
inline constexpr QLatin1StringView ORVEX_ORDER("OrvexOrder");

/// The URL in a tag's value. Nothing for text that is no valid URL, and for one that would put
/// code or a document of its own behind a link of a generated page.
std::optional<QUrl> urlOfMetaValue(const QString& value);

} // namespace vandrel
