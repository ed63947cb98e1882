#pragma once

#include "help/library/contents/TOCGenerator.h"

namespace vandrel {

/// Finds the chapters of one book, its sub-folders with a title page; its entries are Chapter
/// objects.
class BookTOCGenerator final : public TOCGenerator {
public:
    explicit BookTOCGenerator(const QString& startingDirectory = {},
                              const QString& propertyListFile = {});

private:
    void _addEntryBasedOnFile(const QByteArray& page, const QString& path) override;
};

} // namespace vandrel
