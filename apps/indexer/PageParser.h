#pragma once

#include "indexer/Page.h"

#include <QByteArray>

namespace vandrel::indexer {

/// Reads a page however untidy its markup is. May be called on several threads at once.
Page parsePage(std::string path, const QByteArray& bytes);

} // namespace vandrel::indexer
