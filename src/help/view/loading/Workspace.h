#pragma once

#include "platform/web/WebRequest.h"

#include <QUrl>

namespace vandrel {

/// Hands `url` to the user's default application for it, and tells whether that took it. It
/// refuses, with a line in the log, what a page asks for without a real click, and anything that
/// would be run instead of shown.
bool openInWorkspace(const QUrl& url, const Requester& requester);

} // namespace vandrel
