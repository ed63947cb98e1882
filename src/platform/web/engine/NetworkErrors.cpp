/*
 * Maps the failures of the web engine and of Qt's network classes onto one set of codes, through
 * two separate tables. Several causes share a code, and a value that neither table lists still
 * gets one from its default.
 */
#include "platform/web/engine/NetworkErrors.h"

namespace vandrel {

using Code = WebError::Code;

// Negative numbers are Chromium's network errors, positive ones HTTP statuses. So 404 gives
// BadServerResponse, while 0 or an unlisted -2 gives Unknown.
Code errorForEngineCode(int code) {
    switch (code) {
    case -7:   // TIMED_OUT
    case -118: // CONNECTION_TIMED_OUT
        return Code::TimedOut;
    case -105: // NAME_NOT_RESOLVED
        return Code::HostNotFound;
    case -137: // NAME_RESOLUTION_FAILED
        return Code::NameLookupFailed;
    case -102: // CONNECTION_REFUSED
    case -104: // CONNECTION_FAILED
    case -109: // ADDRESS_UNREACHABLE
    // A proxy that cannot be reached counts as the host being out of reach, as it does for replies
    // below.
    case -130: // PROXY_CONNECTION_FAILED
        return Code::CannotConnectToHost;
    case -21:  // NETWORK_CHANGED
    case -100: // CONNECTION_CLOSED
    case -101: // CONNECTION_RESET
    case -103: // CONNECTION_ABORTED
    case -324: // EMPTY_RESPONSE
        return Code::ConnectionLost;
    case -106: // INTERNET_DISCONNECTED
        return Code::NotConnected;
    case -310: // TOO_MANY_REDIRECTS
        return Code::TooManyRedirects;
    case -303: // INVALID_REDIRECT
    case -311: // UNSAFE_REDIRECT
        return Code::RedirectToNowhere;
    case -320: // INVALID_RESPONSE
    case -370: // INVALID_HTTP_RESPONSE
    case -379: // HTTP_RESPONSE_CODE_FAILURE
        return Code::BadServerResponse;
    default:
        // An HTTP status, for an answer that had nothing to show.
        return code >= 400 ? Code::BadServerResponse : Code::Unknown;
    }
}

// Meant for replies that failed: NoError is not listed and would come out as BadServerResponse,
// like the other values left to the default.
Code errorForReply(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::TimeoutError:
    // Qt reports this when a transfer timeout runs out, but also after a call to abort(), so a
    // caller that aborts a reply itself will see a timeout here.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::ProxyTimeoutError:
        return Code::TimedOut;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        return Code::HostNotFound;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    // The handshake comes before any HTTP request is sent, so this counts as a failure to connect.
    case QNetworkReply::SslHandshakeFailedError:
        return Code::CannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return Code::ConnectionLost;
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::NetworkSessionFailedError:
        return Code::NotConnected;
    // Qt gives this for status 404. Other refusals, such as ContentAccessDenied, fall to the
    // default.
    case QNetworkReply::ContentNotFoundError:
        return Code::ResourceUnavailable;
    default:
        return Code::BadServerResponse;
    }
}

} // namespace vandrel
