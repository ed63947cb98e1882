#pragma once

#include <QStringView>

#include <functional>
#include <string>

namespace vandrel::fulltext {

/// The number of 16-bit units in the run of letters, digits and marks that `text` begins with.
qsizetype wordLength(QStringView text);

/// Calls `take` with each word of `text`, in UTF-8, without case and accents. In the scripts that
/// do not part their words with spaces, and in Korean, each character counts as a word: a phrase
/// of them is then found wherever it stands.
void forEachWord(QStringView text, const std::function<void(const std::string&)>& take);

} // namespace vandrel::fulltext
