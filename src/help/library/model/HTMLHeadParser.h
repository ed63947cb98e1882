#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace vandrel {

/// The `meta` elements directly in a page's head whose names begin with "Orvex".
class HTMLHeadParser {
public:
    using MetaTags = QMap<QString, QString>;

    /// Parses at once; a page that cannot be parsed has no tags. `path` is for the log, which
    /// hears of errors when the host's preference "UseStrictTidy" is on.
    HTMLHeadParser(const QByteArray& page, QString path);

    /// Case counts in names.
    bool containsMetaNamed(const QString& name) const { return _metaTags.contains(name); }
    std::optional<QString> contentsOfMetaNamed(const QString& name) const;

    const MetaTags& metaTags() const { return _metaTags; }
    void setMetaTags(const MetaTags& tags) { _metaTags = tags; }
    const QString& path() const { return _path; }
    void setPath(const QString& path) { _path = path; }

private:
    static bool _isXHTML(const QByteArray& page);
    void _parseMetas(const QByteArray& page);

    MetaTags _metaTags;
    QString _path;
};

} // namespace vandrel
