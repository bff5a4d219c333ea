#pragma once

#include "Link/Link-Common/managers/klManagerStyle.h"

namespace Vek {

// The dark look: grey text, orange highlights. The palette lists are built
// once; the style sheets are read from the resources at every call.
class klManagerStyle_Link : public klManagerStyle
{
    Q_OBJECT
public:
    explicit klManagerStyle_Link(QObject* pParent = nullptr);
    ~klManagerStyle_Link() override;

    const PaletteList& paletteWindowBlack() const override;
    const PaletteList& paletteTextGrey() const override;
    const PaletteList& paletteViewDark() const override;
    const PaletteList& paletteProgressOrange() const override;
    const PaletteList& paletteButtonTransparent() const override;
    const PaletteList& paletteButtonBlack() const override;
    const PaletteList& paletteFieldDark() const override;
    const PaletteList& paletteToolTip() const override;

    QString styleSheetComboList() const override;
    QString styleSheetFrameTitle() const override;
    QString styleSheetGroupBox() const override;
    QString styleSheetLine() const override;
    QString styleSheetFrameDeviceList() const override;
    QString styleSheetQComboBox() const override;
    QString styleSheetQGroupBox() const override;
    QString styleSheetQListView() const override;
    QString styleSheetQMenu() const override;
    QString styleSheetQMenuBar() const override;
    QString styleSheetQPushButton() const override;
    QString styleSheetQToolButton() const override;

    // Grey text: WindowText for the active and inactive groups, darker when
    // disabled. Built anew for users that exist before the style manager.
    static PaletteList makeTextGrey();

private:
    PaletteList m_windowBlack;
    PaletteList m_textGrey;
    PaletteList m_viewDark;
    PaletteList m_progressOrange;
    PaletteList m_buttonTransparent;
    PaletteList m_buttonBlack;
    PaletteList m_fieldDark;
    PaletteList m_toolTip;
};

} // namespace Vek
