#pragma once

#include <QString>

namespace vandrel {

/// A cursor over a text that skips white space before each step.
class TextScanner {
public:
    explicit TextScanner(QString text, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

    qsizetype position() const { return _position; }
    void setPosition(qsizetype position) { _position = position; }
    /// The text from the cursor on, with its leading white space.
    QString rest() const { return _text.sliced(_position); }

    /// Moves past `literal` when it stands at the cursor.
    bool match(const QString& literal);

    /// Moves to the next occurrence of `literal`, or to the end, and answers what it passed over.
    QString scanUpTo(const QString& literal);

private:
    void skipWhiteSpace();

    QString _text;
    Qt::CaseSensitivity _sensitivity;
    qsizetype _position = 0;
};

} // namespace vandrel
