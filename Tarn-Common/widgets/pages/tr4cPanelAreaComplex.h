#pragma once

#include <QFrame>

class QGridLayout;
class QTabWidget;

namespace Vek {

class tr4cPanelArea;

// The east tabs of a channel page, one area panel per frame. Choosing a tab
// selects that frame: it becomes the track's runtime "CurrentPage" and is
// sent to the device as the track select. A model change of "CurrentPage"
// moves the tabs without sending anything.
class tr4cPanelAreaComplex : public QFrame
{
    Q_OBJECT
public:
    static constexpr int PanelCount = 4;

    explicit tr4cPanelAreaComplex(QWidget* parent = nullptr);

    int track() const { return m_track; }
    // Gives the panels the track and the track's letters, then follows the
    // track's "CurrentPage".
    void setTrack(int iTrack);

    void retranslate();

    QTabWidget* tabs() const { return m_tabs; }
    tr4cPanelArea* panel(int iIndex) const;

public slots:
    void slotUpdateTrack();
    void slotTabCurrentChanged(int iIndex);

private:
    int m_track = 0;
    QGridLayout* m_layout = nullptr;
    QTabWidget* m_tabs = nullptr;
    tr4cPanelArea* m_panels[PanelCount] = {};
};

} // namespace Vek
