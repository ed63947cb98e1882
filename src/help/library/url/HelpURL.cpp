#include "help/library/url/HelpURL.h"

#include "help/library/url/HelpURLUtilityMethods.h"
#include "help/library/util/LumendexStringUtilities.h"
#include "help/library/util/TextScanner.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/URLText.h"

#include <array>

namespace vandrel {
namespace {

using Arguments = HelpURL::Arguments;

constexpr QLatin1StringView kScheme{"help:"};

std::optional<QString> unescape(const QString& text, const QList<TextEncoding>& encodings) {
    if (const auto utf8 = percentUnescaped(text))
        return decomposed(*utf8);
    for (const TextEncoding encoding : encodings) {
        if (auto other = percentUnescaped(text, encoding))
            return other;
    }
    return std::nullopt;
}

/// All that follows the command's "=".
std::optional<QString> textAfterCommand(const QString& text, const QString& command,
                                        Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive) {
    TextScanner scanner(text, sensitivity);
    if (scanner.scanUpTo(command).isEmpty() || !scanner.match(command) || !scanner.match("="))
        return std::nullopt;
    return scanner.rest();
}

/// Where a key word stands in the text after the command, and where its value begins.
struct Key {
    qsizetype start;
    qsizetype valueStart;
};

enum class Spacing { Allowed, None };

/// The word counts only where "=" follows it, but may be the end of a longer word.
std::optional<Key> findKey(const QString& text, const QString& word,
                           Qt::CaseSensitivity sensitivity, Spacing spacing = Spacing::Allowed) {
    TextScanner scanner(text, sensitivity);
    for (scanner.scanUpTo(word); scanner.match(word); scanner.scanUpTo(word)) {
        const qsizetype wordEnd = scanner.position();
        if (scanner.match("=") &&
            (spacing == Spacing::Allowed || scanner.position() == wordEnd + 1))
            return Key{wordEnd - word.size(), scanner.position()};
    }
    return std::nullopt;
}

/// The unquoted value from `start` up to the one separating character before `next`.
QString valueBefore(const QString& text, qsizetype start, const std::optional<Key>& next) {
    const qsizetype end = next ? next->start - 1 : text.size();
    return end > start ? stringRemovingWrappingQuotes(text.sliced(start, end - start)) : QString();
}

void store(Arguments& arguments, const QString& key, const QString& value) {
    if (!value.isEmpty())
        arguments.insert(key, value);
}

/// A command with a main value and one optional key.
struct Form {
    QLatin1StringView command;
    QLatin1StringView key;
    Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
    Spacing spacing = Spacing::Allowed;
    /// Which of the two holds a path, if one does.
    QLatin1StringView pathArgument = {};
};

std::optional<Arguments> parseForm(const QString& text, const Form& form) {
    const auto values = textAfterCommand(text, form.command, form.sensitivity);
    if (!values)
        return std::nullopt;

    Arguments arguments;
    const auto key = findKey(*values, form.key, form.sensitivity, form.spacing);
    store(arguments, form.command, valueBefore(*values, 0, key));
    if (key)
        store(arguments, form.key, valueBefore(*values, key->valueStart, std::nullopt));
    store(arguments, form.pathArgument,
          pathFromPartialURLOrHFSPath(arguments.take(form.pathArgument)));
    return arguments;
}

std::optional<Arguments> _parseRunScript(const QString& text) {
    return parseForm(text, {COMMAND_RUNSCRIPT, ARGUMENT_RUNSCRIPT_STRING, Qt::CaseSensitive,
                            Spacing::Allowed, COMMAND_RUNSCRIPT});
}

std::optional<Arguments> _parseOpenGuide(const QString&) {
    systemLog("help:openguide URLs are deprecated.");
    return std::nullopt;
}

std::optional<Arguments> _parseSearchAll(const QString& text) {
    const auto query = textAfterCommand(text, COMMAND_SEARCHALL);
    if (!query)
        return std::nullopt;
    Arguments arguments;
    store(arguments, COMMAND_SEARCHALL, stringRemovingWrappingQuotes(*query));
    return arguments;
}

std::optional<Arguments> _parseSearch(const QString& text) {
    return parseForm(text, {COMMAND_SEARCH, ARGUMENT_SEARCH_BOOKID});
}

std::optional<Arguments> _parseAnchor(const QString& text) {
    return parseForm(text, {COMMAND_ANCHOR, ARGUMENT_ANCHOR_BOOKID});
}

std::optional<Arguments> _parseGoToHelpCenter(const QString&) {
    return Arguments{{COMMAND_GOTOHELPCENTER, HELPCENTER_TYPE_USER}};
}

std::optional<Arguments> _parseOpenBook(const QString& text) {
    return parseForm(text, {COMMAND_OPENBOOK, ARGUMENT_OPENBOOK_FILE, Qt::CaseSensitive,
                            Spacing::None, ARGUMENT_OPENBOOK_FILE});
}

std::optional<Arguments> _parseFullURL(const QString& text) {
    TextScanner scanner(text);
    if (!scanner.match(kScheme + QString(COMMAND_FULLURL)))
        return std::nullopt;
    QString location = scanner.rest();
    if (location.startsWith('/'))
        location.prepend("localhost");
    if (location.endsWith('/'))
        location.chop(1);
    return Arguments{{COMMAND_FULLURL, location}};
}

std::optional<Arguments> _parseTopicList(const QString& text) {
    const auto values = textAfterCommand(text, COMMAND_TOPICLIST);
    if (!values)
        return std::nullopt;

    // A value ends at the first key that follows it in the fixed order, not at the nearest one.
    constexpr std::array kKeysLastFirst{ARGUMENT_TOPICLIST_OTHER, ARGUMENT_TOPICLIST_STYLESHEET,
                                        ARGUMENT_TOPICLIST_TEMPLATE, ARGUMENT_TOPICLIST_BOOKID};
    Arguments arguments;
    std::optional<Key> next;
    for (const QLatin1StringView word : kKeysLastFirst) {
        const auto key = findKey(*values, word, Qt::CaseInsensitive);
        if (!key)
            continue;
        const bool followsSomething = !values->first(key->start).trimmed().isEmpty();
        if (followsSomething && word == ARGUMENT_TOPICLIST_OTHER)
            arguments.insert(word, values->sliced(key->valueStart));
        else if (followsSomething)
            store(arguments, word, valueBefore(*values, key->valueStart, next));
        next = key;
    }
    store(arguments, COMMAND_TOPICLIST, valueBefore(*values, 0, next));
    return arguments;
}

struct Parser {
    QLatin1StringView command;
    std::optional<Arguments> (*parse)(const QString& text);
};

constexpr Parser kParsers[] = {
    {COMMAND_RUNSCRIPT, _parseRunScript}, {COMMAND_OPENGUIDE, _parseOpenGuide},
    {COMMAND_SEARCHALL, _parseSearchAll}, {COMMAND_SEARCH, _parseSearch},
    {COMMAND_ANCHOR, _parseAnchor},       {COMMAND_GOTOHELPCENTER, _parseGoToHelpCenter},
    {COMMAND_OPENBOOK, _parseOpenBook},   {COMMAND_FULLURL, _parseFullURL},
    {COMMAND_TOPICLIST, _parseTopicList},
};

} // namespace

HelpURL::HelpURL(const QUrl& url, QList<TextEncoding> encodings)
    : _encodings(std::move(encodings)) {
    setURL(url);
}

HelpURL HelpURL::fromText(const QString& text, QList<TextEncoding> encodings) {
    HelpURL helpURL;
    helpURL._url = text;
    helpURL._encodings = std::move(encodings);
    return helpURL;
}

void HelpURL::setURL(const QUrl& url) {
    _url = url.toString(QUrl::FullyEncoded);
}

std::optional<QString> HelpURL::unescapedString() const {
    if (!_unescapedString && !_url.isEmpty())
        _unescapedString = unescape(_url, _encodings);
    return _unescapedString;
}

std::optional<QString> HelpURL::command() const {
    if (!_command)
        _command = _parseCommand();
    return _command;
}

bool HelpURL::hasCommand(QLatin1StringView name) const {
    const auto word = command();
    return word && word->compare(name, Qt::CaseInsensitive) == 0;
}

std::optional<Arguments> HelpURL::arguments() const {
    if (!_arguments)
        _arguments = _parseArguments();
    return _arguments;
}

std::optional<QString> HelpURL::_parseCommand() const {
    TextScanner scanner(unescapedString().value_or(QString()));
    if (!scanner.match(kScheme))
        return std::nullopt;
    if (scanner.match(COMMAND_FULLURL))
        return COMMAND_FULLURL;
    scanner.setPosition(kScheme.size());
    const QString word = scanner.scanUpTo("=");
    return word.isEmpty() ? std::nullopt : std::optional(word);
}

std::optional<Arguments> HelpURL::_parseArguments() const {
    for (const Parser& parser : kParsers) {
        if (hasCommand(parser.command))
            return parser.parse(unescapedString().value_or(QString()));
    }
    return std::nullopt;
}

} // namespace vandrel
