#pragma once

#include "platform/desktop/TextEncoding.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>

namespace vandrel {

inline constexpr QLatin1StringView COMMAND_RUNSCRIPT{"runscript"};
inline constexpr QLatin1StringView COMMAND_OPENGUIDE{"openguide"};
inline constexpr QLatin1StringView COMMAND_SEARCHALL{"searchall"};
inline constexpr QLatin1StringView COMMAND_SEARCH{"search"};
inline constexpr QLatin1StringView COMMAND_ANCHOR{"anchor"};
inline constexpr QLatin1StringView COMMAND_GOTOHELPCENTER{"goto_helpcenter"};
inline constexpr QLatin1StringView COMMAND_OPENBOOK{"openbook"};
inline constexpr QLatin1StringView COMMAND_FULLURL{"//"};
inline constexpr QLatin1StringView COMMAND_TOPICLIST{"topic_list"};

inline constexpr QLatin1StringView ARGUMENT_RUNSCRIPT_STRING{"string"};
inline constexpr QLatin1StringView ARGUMENT_SEARCH_BOOKID{"bookid"};
inline constexpr QLatin1StringView ARGUMENT_ANCHOR_BOOKID{"bookid"};
inline constexpr QLatin1StringView ARGUMENT_OPENBOOK_FILE{"file"};
inline constexpr QLatin1StringView ARGUMENT_TOPICLIST_BOOKID{"bookid"};
inline constexpr QLatin1StringView ARGUMENT_TOPICLIST_TEMPLATE{"template"};
inline constexpr QLatin1StringView ARGUMENT_TOPICLIST_STYLESHEET{"stylesheet"};
inline constexpr QLatin1StringView ARGUMENT_TOPICLIST_OTHER{"other"};

inline constexpr QLatin1StringView HELPCENTER_TYPE_USER{"user"};

/// A help: URL as a command and its arguments; docs/help-urls.md has the grammar. Each is worked
/// out when it is first asked for. Main thread only.
class HelpURL {
public:
    /// The main argument is under the command's constant, the others under their keys.
    using Arguments = QMap<QString, QString>;

    HelpURL() = default;
    /// `encodings` are those in which to read escapes that are not UTF-8, in order: the registry's
    /// installed encodings.
    HelpURL(const QUrl& url, QList<TextEncoding> encodings);
    /// From the URL's text as it was written, which QUrl would change or refuse when it holds a
    /// stray "%" or a space after "//".
    static HelpURL fromText(const QString& text, QList<TextEncoding> encodings);

    QUrl url() const { return QUrl(_url); }
    /// The URL's text, with its escapes.
    const QString& text() const { return _url; }

    /// The text with its escapes read as UTF-8, and decomposed; else with them read in the first
    /// of the encodings that fits; else nothing.
    std::optional<QString> unescapedString() const;

    /// The word after "help:", in the case in which it was written.
    std::optional<QString> command() const;
    /// Whether the command is `name`, in any case.
    bool hasCommand(QLatin1StringView name) const;

    /// Nothing for an unknown command, and for one that lacks its "=".
    std::optional<Arguments> arguments() const;

    /// The setters leave what was already worked out as it is.
    void setURL(const QUrl& url);
    void setUnescapedString(const std::optional<QString>& text) { _unescapedString = text; }
    void setCommand(const std::optional<QString>& command) { _command = command; }
    void setArguments(const std::optional<Arguments>& arguments) { _arguments = arguments; }

private:
    std::optional<QString> _parseCommand() const;
    std::optional<Arguments> _parseArguments() const;

    QString _url;
    QList<TextEncoding> _encodings;
    mutable std::optional<QString> _unescapedString;
    mutable std::optional<QString> _command;
    mutable std::optional<Arguments> _arguments;
};

} // namespace vandrel
