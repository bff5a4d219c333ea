#pragma once

#include <QGroupBox>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QToolButton;

namespace Vek {

// The strip above a channel page's track view: the view mode of the
// track's multiviewer output, the swap of the two outputs, and the
// background picture of the track's input (a right-click on the button
// clears it). It only writes the runtime model; the communicator sends.
class tr4cPanelMultiviewer : public QGroupBox
{
    Q_OBJECT
public:
    explicit tr4cPanelMultiviewer(QWidget* parent = nullptr);

    int track() const { return m_track; }
    // Also names the panel "multiviewer0" or "multiviewer1", by which the
    // wiring finds it.
    void setTrack(int iTrack);

    void retranslate();

    QLabel* caption() const { return m_caption; }
    QToolButton* buttonSwap() const { return m_buttonSwap; }
    QToolButton* buttonPreview() const { return m_buttonPreview; }
    QToolButton* buttonMotion() const { return m_buttonMotion; }
    QToolButton* buttonQuad() const { return m_buttonQuad; }
    QToolButton* buttonFull() const { return m_buttonFull; }
    QToolButton* buttonBackground() const { return m_buttonBackground; }

public slots:
    void slotUpdateRuntimeMultiviewer();
    void slotUpdateBackendCommunicator();
    void slotMultiviewerModeChanged(QAbstractButton* pButton);
    void slotMultiviewerAssignmentChanged(bool bChecked);
    void slotBackground();
    void slotBackgroundReset();

private:
    int m_track = 0;
    // The device has reported the track's output assignment.
    bool m_assignmentKnown = true;
    QHBoxLayout* m_layout = nullptr;
    QFrame* m_frameLeft = nullptr;
    QFrame* m_frameMiddle = nullptr;
    QFrame* m_frameRight = nullptr;
    QHBoxLayout* m_layoutLeft = nullptr;
    QHBoxLayout* m_layoutMiddle = nullptr;
    QHBoxLayout* m_layoutRight = nullptr;
    QLabel* m_caption = nullptr;
    QToolButton* m_buttonSwap = nullptr;
    QSpacerItem* m_stretchFirst = nullptr;
    QToolButton* m_buttonPreview = nullptr;
    QToolButton* m_buttonMotion = nullptr;
    QToolButton* m_buttonQuad = nullptr;
    QToolButton* m_buttonFull = nullptr;
    QSpacerItem* m_stretchSecond = nullptr;
    QToolButton* m_buttonBackground = nullptr;
    QButtonGroup* m_groupMode = nullptr;
};

} // namespace Vek
