#pragma once

#include "platform/web/WebRequest.h"

#include <QByteArrayList>
#include <QUrl>

// The engine neither shows HTTP answers nor reads a cache of ours, and takes a file without an
// extension for plain text. Such requests reach it under private schemes, which the layer answers
// itself. Those URLs never leave the layer.

namespace vandrel {

inline constexpr char HelpScheme[] = "help";

/// The schemes that the layer answers: the private ones and help:.
QByteArrayList answeredSchemes();
void registerAnsweredSchemes();

bool canEngineLoad(const QUrl& url);

/// The URL under which the engine is to fetch `request`.
QUrl toEngineURL(const WebRequest& request);
/// The request that a URL of the engine stands for, as made by a page.
WebRequest fromEngineURL(const QUrl& url);

/// Whether the two name one resource, however the engine has respelled them. Fragments do not
/// count for the first, and do for the second.
bool isSameDocument(const QUrl& a, const QUrl& b);
bool isSameURL(const QUrl& a, const QUrl& b);

} // namespace vandrel
