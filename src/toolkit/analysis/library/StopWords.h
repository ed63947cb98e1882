#pragma once

#include "toolkit/analysis/LetterTree.h"

#include <memory>

namespace vandrel {

class QXDocText;

/// The words that every library analysis but "smpl" drops; null until a list has been loaded.
inline std::unique_ptr<LetterTree> gStopwords;

/// The text of the list in the find-support folder, or null when there is none. Raises when it is
/// there but cannot be opened.
std::unique_ptr<QXDocText> GetStopWordsDoc();

/// Loads gStopwords unless it is loaded. It stays null when the list is missing or unreadable.
void LoadStopWords();

} // namespace vandrel
