#pragma once

#include <QFrame>
#include <QString>

class QGridLayout;
class QImage;

namespace Vek {

class tr4cControlTrackViewAnimation;
class tr4cPanelAreaComplex;
class tr4cPanelMultiviewer;
class tr4cPictureLoader;

// The page of one track (channel): the multiviewer strip above the track
// view of the selected frame, the area tabs beside them. The view follows
// the track's runtime "CurrentPage", shows the picture named by its
// "BackgroundPath" and takes the frame and rectangle the device selects.
// The picture is read and decoded off the window's thread; the view shows
// no background until it is there.
class tr4cPageTrack : public QFrame
{
    Q_OBJECT
public:
    explicit tr4cPageTrack(QWidget* parent = nullptr);

    int track() const { return m_track; }
    void setTrack(int iTrack);

    void retranslate();

    tr4cPanelMultiviewer* panelMultiviewer() const { return m_multiviewer; }
    tr4cControlTrackViewAnimation* trackView() const { return m_trackView; }
    tr4cPanelAreaComplex* panelAreaComplex() const { return m_areas; }
    QString shownBackgroundPath() const { return m_shownBackgroundPath; }
    // The picture of the shown background path is still being read.
    bool isBackgroundLoading() const;

signals:
    // The view got the picture of rPath (a null one when it could not be
    // read).
    void signalBackgroundShown(const QString& rPath);

public slots:
    void slotUpdateTrack();
    void slotUpdateBackendRetrievingData();
    void slotUpdateBackendTrackSelect();

private slots:
    void slotBackgroundLoaded(const QString& rPath, const QImage& rPicture, const QString& rError);

private:
    int m_track = 0;
    // The picture last given to the view: the same path is not loaded again.
    QString m_shownBackgroundPath;
    QGridLayout* m_layout = nullptr;
    tr4cPanelMultiviewer* m_multiviewer = nullptr;
    tr4cControlTrackViewAnimation* m_trackView = nullptr;
    tr4cPanelAreaComplex* m_areas = nullptr;
    tr4cPictureLoader* m_background = nullptr;
};

} // namespace Vek
