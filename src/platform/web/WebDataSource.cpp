#include "platform/web/WebDataSource.h"

#include "platform/desktop/Files.h"
#include "platform/web/FileStandIns.h"

namespace vandrel {

QString WebDataSource::documentSource() const {
    if (!_request.url.isLocalFile())
        return _source;
    const QString path = _request.url.path();
    return QString::fromUtf8(
        standInForFile(path).value_or(readRegularFile(path).value_or(QByteArray())));
}

} // namespace vandrel
