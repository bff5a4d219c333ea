/*
 * Stores images as text by encoding them to PNG in memory and writing the bytes as hexadecimal
 * digits, with the null image standing for empty or unreadable input.
 */
#include "common/converters/tcConverter_QImage.h"

#include "common/converters/tcUtilsConverter.h"

#include <QBuffer>
#include <QImage>

namespace Vek {

QString tcConverter_QImage::toString(const QVariant& value) const
{
    const QImage image = tcUtilsConverter::valueOf<QImage>(value);
    if (image.isNull())
        return QString();
    QByteArray bytes;
    // The buffer writes straight into bytes, which must therefore outlive it.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return QString();
    // Two digits per byte: the PNG signature bytes 89 50 4e 47 start the text as 89504e47.
    return QString::fromLatin1(bytes.toHex());
}

QVariant tcConverter_QImage::fromString(const QString& text) const
{
    QImage image;
    if (!image.loadFromData(QByteArray::fromHex(text.toLatin1()), "PNG"))
        image = QImage();
    return QVariant(image);
}

QString tcConverter_QImage::typeName() const
{
    return QStringLiteral("QImage");
}

} // namespace Vek
