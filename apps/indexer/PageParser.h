#pragma once

#include "indexer/Page.h"

#include <QByteArray>

namespace vandrel::indexer {

/// Reads a page however untidy its markup is. Throws PageError when it is not text, which shows
/// as a zero byte near its start, or holds no markup at all: no "<" followed by a letter, "!", "/"
/// or "?". May be called on several threads at once.
Page parsePage(std::string path, const QByteArray& bytes);

/// As parsePage, always with the tolerant parser, which the quicker way of reading tidy pages
/// has to agree with.
Page parsePageTolerantly(std::string path, const QByteArray& bytes);

} // namespace vandrel::indexer
