#pragma once

#include <QFrame>

class QGridLayout;
class QTabWidget;

namespace Vek {

// The main window's tab area: "Connection", "Channel A" and "Channel B".
// A channel tab can be used only while its track has an input picture; the
// user's channel choice goes into the backend "TrackSelect" item (nothing
// is sent) and the backend's choice selects the channel tab. While no
// device is connected the pages are disabled, so that no edit is made that
// could not reach the device, and so they are until the connection's
// read-back has ended; the tabs still show them.
class tr4cPageConnection;
class tr4cPageTrack;

class tr4cScreenContent1 : public QFrame
{
    Q_OBJECT
public:
    explicit tr4cScreenContent1(QWidget* parent = nullptr);

    void retranslate();

    QTabWidget* tabs() const { return m_tabs; }
    tr4cPageConnection* pageConnection() const { return m_pageConnection; }
    // Track 0 ("Channel A") or 1 ("Channel B").
    tr4cPageTrack* pageTrack(int iTrack) const;

public slots:
    // Enables channel tab t + 1 exactly when track t's input resolution has
    // a width; leaves a channel that lost its input for "Connection".
    void slotUpdateBackendInput();
    // Shows the backend's channel while a channel tab is showing, without
    // recording it again.
    void slotUpdateBackendTrackSelect();
    // The pages follow the backend's Connected and ReadBack flags.
    void slotUpdateBackendCommunicator();
    // Records a channel tab the user chose in "TrackSelect".
    void slotTabCurrentChanged(int iIndex);

private:
    QGridLayout* m_layout = nullptr;
    QTabWidget* m_tabs = nullptr;
    tr4cPageConnection* m_pageConnection = nullptr;
    tr4cPageTrack* m_pageTrackA = nullptr;
    tr4cPageTrack* m_pageTrackB = nullptr;
};

} // namespace Vek
