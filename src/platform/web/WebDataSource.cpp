#include "platform/web/WebDataSource.h"

#include "platform/desktop/Files.h"

namespace vandrel {

QString WebDataSource::documentSource() const {
    if (!_request.url.isLocalFile())
        return _source;
    return QString::fromUtf8(readRegularFile(_request.url.path()).value_or(QByteArray()));
}

} // namespace vandrel
