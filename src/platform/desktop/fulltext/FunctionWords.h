#pragma once

#include <QString>

namespace vandrel::fulltext {

/// Whether a lower-case word is one of those that hold an English question together and say
/// nothing of its topic.
bool isFunctionWord(const QString& word);

} // namespace vandrel::fulltext
