#pragma once

#include "toolkit/analysis/streams/DocTextCharStream.h"
#include "toolkit/core/QXException.h"

#include <filesystem>
#include <memory>

namespace vandrel {

// Loading of word lists that an analysis can do without. `List` is a LetterTree or a
// StemmingDictionary. The result is null when there is no source or it raises a QXException.

template <class List>
std::unique_ptr<List> LoadOptionalList(std::unique_ptr<QXDocText> text) {
    if (!text)
        return nullptr;
    try {
        auto list = std::make_unique<List>();
        list->LoadFromStream(CharactersOf(std::move(text)));
        return list;
    } catch (const QXException&) {
        return nullptr;
    }
}

template <class List>
std::unique_ptr<List> LoadOptionalList(const std::filesystem::path& path) {
    if (path.empty())
        return nullptr;
    try {
        auto list = std::make_unique<List>();
        list->LoadFromFile(path);
        return list;
    } catch (const QXException&) {
        return nullptr;
    }
}

} // namespace vandrel
