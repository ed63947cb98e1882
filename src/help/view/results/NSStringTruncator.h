#pragma once

#include <QFont>
#include <QString>

#include <optional>

namespace vandrel {

/// Shortens a line of text to fit a width, and marks the cut with an ellipsis. A width that has no
/// room for more than the ellipsis leaves the text whole. A font or an ellipsis that a call leaves
/// out is the default one. Main thread only.
class NSStringTruncator {
public:
    NSStringTruncator() = delete;

    /// Cuts at the end, never inside a surrogate pair. One space before the cut goes too.
    static QString truncateString(const QString& text, qreal width,
                                  const std::optional<QFont>& font = {},
                                  const std::optional<QString>& ellipsis = {});

    /// Cuts in the middle, a whole character with its marks at a time.
    static QString centerTruncateString(const QString& text, qreal width,
                                        const std::optional<QFont>& font = {},
                                        const std::optional<QString>& ellipsis = {});

    /// The application's font at first, and after none has been set.
    static void setDefaultStringAttributes(const std::optional<QFont>& font);
    /// U+2026 at first, and after none has been set.
    static void setDefaultEllipsisString(const std::optional<QString>& ellipsis);
    /// Makes U+2026 the default ellipsis when there is none. Both cuts begin with this.
    static void initEllipsisString();
};

/// Removes the character at the middle of `text`, with its marks, and answers where it began.
qsizetype removeCenterChar(QString& text);

} // namespace vandrel
