#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cPanelConfiguration.h"

#include <QMap>
#include <QPair>
#include <QPixmap>

namespace Vek {

// Which trigger conditions are set for each of the eight frames, one icon
// per condition (selected picture when set); the GPO part is built but
// hidden. Change opens the triggers dialog.
class tr4cPanelConfigurationTriggers : public tr4cPanelConfiguration
{
    Q_OBJECT
public:
    static const int FrameRows = 8;
    static const int Conditions = 4;

    explicit tr4cPanelConfigurationTriggers(QWidget* parent);

    void retranslate() override;

    QLabel* frameIcon(int iRow, int iCondition) const { return m_frameIcons.value({iRow, iCondition}); }
    QLabel* frameName(int iRow) const { return m_frameNames.value(iRow); }
    // Level 0 low, 1 high, of GPO 0 or 1.
    QLabel* gpoIcon(int iGpo, int iLevel) const { return m_gpoIcons.value({iGpo, iLevel}); }
    // Whether the icon shows its condition's selected picture.
    bool isSelected(QLabel* pIcon) const;

public slots:
    void slotUpdateRuntimeGpoOutputs();
    void slotUpdateRuntimeTriggers();
    void slotButtonChange();

private:
    QLabel* createIcon(QWidget* pParent);
    QLabel* createName(QWidget* pParent);

    QWidget* m_frameArea = nullptr;
    QWidget* m_gpoArea = nullptr;
    QMap<QPair<int, int>, QLabel*> m_frameIcons;
    QMap<QPair<int, int>, QLabel*> m_gpoIcons;
    QList<QLabel*> m_frameNames;
    QList<QLabel*> m_gpoNames;
    // Per condition: increasing, decreasing, low, high.
    QPixmap m_normal[Conditions];
    QPixmap m_selected[Conditions];
};

} // namespace Vek
