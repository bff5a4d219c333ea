#pragma once

#include "common/widgets/dialogs/tcDialog.h"
#include <QList>
#include <QMap>
#include <QPair>
#include <QPixmap>

class QButtonGroup;
class QGroupBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace Vek {

// Chooses, per frame of both tracks, the external trigger that starts its
// animation, and the level of the two GPO outputs (built, kept hidden).
// Reads the runtime model at construction and at each run; Save writes the
// items back and sends each frame's track speed with its new mask.
class tr4cDialogTriggers : public tcDialog
{
    Q_OBJECT
public:
    static const int FrameRows = 8;
    static const int TriggersPerFrame = 4;
    static const int GpoCount = 2;

    explicit tr4cDialogTriggers(QWidget* parent);

    void retranslate();

    QToolButton* triggerButton(int iRow, int iTrigger) const { return m_triggerButtons.value({iRow, iTrigger}); }

public slots:
    void slotUpdateRuntimeGpoOutputs();
    void slotUpdateRuntimeTriggers();
    int exec() override;
    void slotSave();

private:
    QToolButton* createButton(QWidget* pParent, const QPixmap& rNormal, const QPixmap& rSelected);
    // Unchecks every button of an exclusive group, which Qt refuses button by button.
    static void clearGroup(QButtonGroup* pGroup);

    QLabel* m_explanation = nullptr;
    QMap<QPair<int, int>, QToolButton*> m_triggerButtons;
    QMap<QPair<int, int>, QToolButton*> m_gpoButtons;
    QList<QLabel*> m_frameLabels;
    QList<QLabel*> m_gpoLabels;
    QGroupBox* m_groupTriggers = nullptr;
    QGridLayout* m_gridTriggers = nullptr;
    QGroupBox* m_groupGpo = nullptr;
    QGridLayout* m_gridGpo = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QButtonGroup* m_groupGpo1 = nullptr;
    QButtonGroup* m_groupGpo2 = nullptr;
    QList<QButtonGroup*> m_frameGroups;
};

} // namespace Vek
