/*
 * Decodes an image file and scales it to squares of 16, 32 and 48 pixels, stretching an image that
 * is not square. Bytes that do not decode give a null icon too.
 */
#include "help/view/widgets/SmallIcon.h"

#include "help/library/registry/HelpFileLimits.h"

#include <QImage>
#include <QPixmap>

namespace vandrel {

QIcon smallIconFromFile(const QString& path) {
    const std::optional<QByteArray> bytes = readHelpFile(path);
    const QImage image = bytes ? QImage::fromData(*bytes) : QImage();
    QIcon icon;
    if (image.isNull())
        return icon;
    for (const int density : {1, 2, 3}) {
        const int side = kSmallIconSize * density;
        icon.addPixmap(QPixmap::fromImage(
            image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    return icon;
}

} // namespace vandrel
