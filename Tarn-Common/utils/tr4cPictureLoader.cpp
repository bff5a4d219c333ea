#include "Tarn-Common/utils/tr4cPictureLoader.h"

#include "Tarn-Common/utils/tr4cPictureReader.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QThreadPool>

#include <atomic>

namespace Vek {

namespace {

std::atomic<int> s_running{0};

} // namespace

// The loader as the decoding threads see it: cleared under the mutex when
// the loader ends, so that nothing is posted to it afterwards.
struct tr4cPictureLoader::Owner
{
    QMutex mutex;
    tr4cPictureLoader* loader = nullptr;
};

struct tr4cPictureLoader::Job
{
    std::atomic<bool> cancelled{false};
};

tr4cPictureLoader::tr4cPictureLoader(const QSize& rMaximum, QObject* parent)
    : QObject(parent), m_maximum(rMaximum), m_owner(std::make_shared<Owner>())
{
    m_owner->loader = this;
    // The application's end waits for the process's pool: a decode still
    // running is called off then, so that a PNG ends at its next read.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &tr4cPictureLoader::cancel);
}

tr4cPictureLoader::~tr4cPictureLoader()
{
    cancel();
    QMutexLocker locker(&m_owner->mutex);
    m_owner->loader = nullptr;
}

int tr4cPictureLoader::runningCount()
{
    return s_running.load();
}

void tr4cPictureLoader::cancel()
{
    ++m_generation;
    m_loading = false;
    if (m_job)
        m_job->cancelled.store(true);
    m_job.reset();
}

void tr4cPictureLoader::load(const QString& rPath)
{
    cancel();
    m_loading = true;
    m_job = std::make_shared<Job>();
    const quint64 generation = m_generation;
    std::shared_ptr<Job> job = m_job;
    std::shared_ptr<Owner> owner = m_owner;
    const QSize maximum = m_maximum;
    ++s_running;
    QThreadPool::globalInstance()->start(QRunnable::create([job, owner, maximum, generation, rPath] {
        QImage picture;
        QString error;
        if (!job->cancelled.load()) {
            tr4cPictureReader reader(maximum);
            reader.setCancelFlag(&job->cancelled);
            picture = reader.readFile(rPath);
            error = reader.errorString();
            // The format a pixmap is kept in, so that the window's thread
            // neither converts nor copies the pixels.
            if (!picture.isNull() && !job->cancelled.load()) {
                const QImage::Format format =
                        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
                if (picture.format() != format)
                    picture = std::move(picture).convertToFormat(format);
            }
        }
        {
            QMutexLocker locker(&owner->mutex);
            if (tr4cPictureLoader* loader = owner->loader; loader && !job->cancelled.load()) {
                QMetaObject::invokeMethod(
                        loader, [loader, generation, rPath, picture, error] { loader->deliver(generation, rPath, picture, error); },
                        Qt::QueuedConnection);
            }
        }
        --s_running;
    }));
}

void tr4cPictureLoader::deliver(quint64 iGeneration, const QString& rPath, const QImage& rPicture,
                                const QString& rError)
{
    // A newer load or a cancel came after this one was posted.
    if (iGeneration != m_generation)
        return;
    m_loading = false;
    m_job.reset();
    emit signalLoaded(rPath, rPicture, rError);
}

} // namespace Vek
