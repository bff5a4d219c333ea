// A plug-in linked into the program, never loaded from a file.
#define QT_STATICPLUGIN

#include "common/widgets/utils/tcPictureFormatPng.h"

#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QScopedPointer>
#include <QVariant>
#include <QtPlugin>

namespace Vek {

namespace {

// Set while an inner reader picks its handler: it must take Qt's own.
thread_local bool t_inner = false;

bool startsAsPng(QIODevice* pDevice)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return pDevice && pDevice->peek(signature.size()) == signature;
}

// Hands every call to a reader of the built-in decoder on the same device.
class tcPictureFormatPngHandler : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        // Once started, the decoder knows; the device is past the signature.
        const bool readable =
            m_reader ? inner([](QImageReader& reader) { return reader.canRead(); }) : startsAsPng(device());
        if (readable)
            setFormat("png");
        return readable;
    }

    bool read(QImage* pImage) override
    {
        QImage image;
        if (!inner([&](QImageReader& reader) { return reader.read(&image); }))
            return false;
        *pImage = image;
        return true;
    }

    bool supportsOption(ImageOption eOption) const override
    {
        return eOption == Size || eOption == ImageFormat || eOption == ScaledSize;
    }

    QVariant option(ImageOption eOption) const override
    {
        QVariant value;
        inner([&](QImageReader& reader) {
            if (eOption == Size)
                value = reader.size();
            else if (eOption == ImageFormat)
                value = int(reader.imageFormat());
            return true;
        });
        return value;
    }

    void setOption(ImageOption eOption, const QVariant& rValue) override
    {
        if (eOption == ScaledSize)
            inner([&](QImageReader& reader) {
                reader.setScaledSize(rValue.toSize());
                return true;
            });
    }

private:
    template <typename Call>
    bool inner(Call call) const
    {
        if (!m_reader) {
            m_reader.reset(new QImageReader(device(), "png"));
            // Only the handler the format names: Qt's own for PNG.
            m_reader->setAutoDetectImageFormat(false);
        }
        const bool outer = t_inner;
        t_inner = true;
        const bool result = call(*m_reader);
        t_inner = outer;
        return result;
    }

    mutable QScopedPointer<QImageReader> m_reader;
};

} // namespace

class tcPictureFormatPngPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "tcPictureFormatPng.json")

public:
    Capabilities capabilities(QIODevice* pDevice, const QByteArray& rFormat) const override
    {
        // Reading only, and only what is PNG: anything else goes the usual way.
        if (t_inner || rFormat != "png" || (pDevice && !startsAsPng(pDevice)))
            return {};
        return CanRead;
    }

    QImageIOHandler* create(QIODevice* pDevice, const QByteArray& rFormat) const override
    {
        auto* handler = new tcPictureFormatPngHandler();
        handler->setDevice(pDevice);
        handler->setFormat(rFormat);
        return handler;
    }
};

} // namespace Vek

#include "tcPictureFormatPng.moc"

// After the meta-object code, which defines the plug-in's entry.
void Vek::tcPictureFormatPng::install()
{
    static const bool installed = [] {
        qRegisterStaticPluginFunction(qt_static_plugin_tcPictureFormatPngPlugin());
        return true;
    }();
    Q_UNUSED(installed);
}
