#pragma once

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QGridLayout;

namespace Vek {

class tr4cDataRuntimeMultiviewer;

// The multiviewer's preview on the SDI output and the swap of the two
// tracks' outputs. Reads and writes both tracks' runtime Multiviewer items
// itself; the commits reach the device through the communicator.
class tr4cControlMultiviewer : public QGroupBox
{
    Q_OBJECT
public:
    explicit tr4cControlMultiviewer(QWidget* parent = nullptr);

    void retranslate();

    QCheckBox* checkBoxSdi() const { return m_sdi; }
    QCheckBox* checkBoxSwap() const { return m_swap; }

    // Sets and commits a track's runtime Multiviewer item; nothing without one.
    static void editMultiviewer(int iTrack, const std::function<void(tr4cDataRuntimeMultiviewer&)>& rSet);

public slots:
    // The same SdiOutput into both tracks.
    void slotSdiChanged(int iState);
    // Ticked: track 0 takes assignment 1 and track 1 assignment 0.
    void slotSwapChanged(int iState);
    // Both boxes from track 0's item, writing nothing back.
    void slotUpdateMultiviewer();

private:
    QGridLayout* m_layout = nullptr;
    QCheckBox* m_sdi = nullptr;
    QCheckBox* m_swap = nullptr;
};

} // namespace Vek
