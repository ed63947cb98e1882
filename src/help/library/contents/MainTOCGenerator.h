#pragma once

#include "help/library/contents/TOCGenerator.h"

namespace vandrel {

class HelpBook;

/// Finds the books of the Help Center; its entries are HelpBook objects. For a book that carries a
/// template, it also writes the book's own table of contents into the cache folder.
class MainTOCGenerator final : public TOCGenerator {
public:
    explicit MainTOCGenerator(const QString& startingDirectory = {},
                              const QString& propertyListFile = {});

private:
    void _addEntryBasedOnFile(const QByteArray& page, const QString& path) override;
    static void _checkAndCreateTOCForBook(const HelpBook& book);
    static QString _bookTemplateFileForPath(const QString& folder);
};

} // namespace vandrel
