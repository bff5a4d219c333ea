#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

namespace Vek {

// Reads and decodes a picture file off the caller's thread, with the bounds
// of tr4cPictureReader, and hands the picture back on the caller's thread.
// Only the newest load is delivered: a load started anew, a cancel() or the
// loader's end drop the one before, whose decode is called off (a PNG's at
// its next read, a JPEG's runs to its end). Nothing here waits for a
// decode, not even the destructor; a decode that ends after the loader is
// gone is thrown away. The application's end waits for the process's pool,
// so at most for a called-off decode's rest.
class tr4cPictureLoader : public QObject
{
    Q_OBJECT
public:
    explicit tr4cPictureLoader(const QSize& rMaximum, QObject* parent = nullptr);
    ~tr4cPictureLoader() override;

    // Starts reading rPath; signalLoaded follows once, unless a newer
    // load or cancel() comes first.
    void load(const QString& rPath);
    void cancel();
    // A load is under way whose picture has not been delivered yet.
    bool isLoading() const { return m_loading; }

    // Decodes running or queued in the whole process, of every loader,
    // also those already called off. For tests and benchmarks.
    static int runningCount();

signals:
    // The picture of rPath, ready to be shown at once (its pixels already
    // in the format a pixmap takes over without a copy); a null picture
    // with rError when the file could not be read as one.
    void signalLoaded(const QString& rPath, const QImage& rPicture, const QString& rError);

private:
    struct Job;
    struct Owner;
    void deliver(quint64 iGeneration, const QString& rPath, const QImage& rPicture, const QString& rError);

    QSize m_maximum;
    quint64 m_generation = 0;
    bool m_loading = false;
    std::shared_ptr<Owner> m_owner;
    std::shared_ptr<Job> m_job;
};

} // namespace Vek
