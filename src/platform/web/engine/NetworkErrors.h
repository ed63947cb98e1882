#pragma once

#include "platform/web/WebError.h"

#include <QNetworkReply>

// The failures of the two network stacks, in the layer's own terms.

namespace vandrel {

/// For an error code of QWebEngineLoadingInfo.
WebError::Code errorForEngineCode(int code);

/// For a reply that did not bring a whole HTTP answer.
WebError::Code errorForReply(QNetworkReply::NetworkError error);

} // namespace vandrel
