#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace vandrel {

class TOCGenerator;

enum class TOCType : std::int32_t { HelpCenter = 0, DeveloperHelpCenter = 1, Book = 2 };

/// Makes a page from a template, repeating the template's row for each entry of a generator.
/// Used on the main thread.
class TOCWriter {
public:
    /// The Help Center types start with the framework's template, a book's writer with none.
    explicit TOCWriter(TOCType type = TOCType::HelpCenter,
                       std::shared_ptr<TOCGenerator> dataSource = nullptr);
    explicit TOCWriter(std::shared_ptr<TOCGenerator> dataSource);

    const std::shared_ptr<TOCGenerator>& dataSource() const { return _dataSource; }
    /// A Help Center writer also makes the generator's books those of the registry, as
    /// CacheController::replaceUserBooks() does.
    void setDataSource(std::shared_ptr<TOCGenerator> dataSource);

    TOCType tocType() const { return _tocType; }
    void setTocType(TOCType type) { _tocType = type; }

    QString templateFilePath() const { return _templateFilePath; }
    void setTemplateFilePath(QString path) { _templateFilePath = std::move(path); }

    /// The page in the template's character set, made on the first request and then kept. Empty
    /// when the template gives none. Raises "NoDataSource" without a generator.
    QByteArray generatedHTML();
    void setGeneratedHTML(QByteArray page) { _generatedHTML = std::move(page); }

    /// The writer's values, for a log.
    QString description() const;

private:
    void _cacheDataSource() const;
    void _generate();

    std::shared_ptr<TOCGenerator> _dataSource;
    TOCType _tocType;
    QString _templateFilePath;
    QByteArray _generatedHTML;
};

} // namespace vandrel
