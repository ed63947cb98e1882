#pragma once

#include <QString>
#include <QVariantMap>

#include <vector>

namespace vandrel {

/// A text made of runs, each with attributes that mean something to whoever draws it.
class AttributedString {
public:
    struct Run {
        QString text;
        QVariantMap attributes;
    };

    void append(const QString& text, const QVariantMap& attributes) {
        _runs.push_back({text, attributes});
    }

    const std::vector<Run>& runs() const { return _runs; }

    /// The characters of all the runs.
    QString string() const {
        QString text;
        for (const Run& run : _runs)
            text += run.text;
        return text;
    }

private:
    std::vector<Run> _runs;
};

} // namespace vandrel
