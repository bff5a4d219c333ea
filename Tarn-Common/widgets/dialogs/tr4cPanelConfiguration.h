#pragma once

#include <QFrame>
#include <QList>

class QGridLayout;
class QLabel;
class QPushButton;

namespace Vek {

class tcHLineWidget;

// The shape every configuration panel shares: a title bar, with a "Change"
// button on the panels that edit something, a line under it and rows of
// caption, value and (on the sensor panels) unit. Values come from the
// device and are shown as plain text, never as markup.
class tr4cPanelConfiguration : public QFrame
{
    Q_OBJECT
public:
    virtual void retranslate() = 0;

    // For tests and the gallery: the caption and value of row n (from 0).
    QLabel* caption(int iRow) const { return m_captions.value(iRow); }
    QLabel* value(int iRow) const { return m_values.value(iRow); }
    QLabel* unit(int iRow) const { return m_units.value(iRow); }
    QPushButton* changeButton() const { return m_change; }

    // The card's and its title's sheet, held by the panel or once by a
    // widget around several panels.
    static QString styleSheetText();

protected:
    enum Kind { Kind_Change, Kind_Sensor };

    tr4cPanelConfiguration(QWidget* parent, Kind eKind);

    void addRow();
    // Sets title and "Change"; the panel sets its captions after this.
    void retranslateTitle(const QString& rTitle);
    // Captions, values, units and names: the style manager's label colours.
    static void applyLabelPalette(QLabel* pLabel);

    QGridLayout* m_layout = nullptr;
    QLabel* m_title = nullptr;
    QPushButton* m_change = nullptr;
    tcHLineWidget* m_line = nullptr;

private:
    Kind m_kind;
    QList<QLabel*> m_captions;
    QList<QLabel*> m_values;
    QList<QLabel*> m_units;
};

} // namespace Vek
