/*
 * Declares an abstract source of looks, so that widget code can depend on this class while a
 * subclass picks the colours and sheets. Palettes come back as references to lists of item
 * pointers, style sheets as text by value. An instance has to outlive the use of its palette
 * references.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace Vek {

class tcPaletteItem;

// The device manager's look as the widgets ask for it: palette lists to
// apply with tcUtilsApplication::applyWidgetPalette, and style sheets.
class klManagerStyle : public QObject
{
    Q_OBJECT
public:
    using PaletteList = QList<tcPaletteItem*>;

    explicit klManagerStyle(QObject* pParent = nullptr);
    ~klManagerStyle() override;

    // The caller only borrows the list and its items and must not delete them: the implementing
    // class keeps both and frees them in its destructor.
    virtual const PaletteList& paletteWindowBlack() const = 0;
    virtual const PaletteList& paletteTextGrey() const = 0;
    virtual const PaletteList& paletteViewDark() const = 0;
    virtual const PaletteList& paletteProgressOrange() const = 0;
    virtual const PaletteList& paletteButtonTransparent() const = 0;
    virtual const PaletteList& paletteButtonBlack() const = 0;
    virtual const PaletteList& paletteFieldDark() const = 0;
    virtual const PaletteList& paletteToolTip() const = 0;

    virtual QString styleSheetComboList() const = 0;
    virtual QString styleSheetFrameTitle() const = 0;
    virtual QString styleSheetGroupBox() const = 0;
    virtual QString styleSheetLine() const = 0;
    virtual QString styleSheetFrameDeviceList() const = 0;
    virtual QString styleSheetQComboBox() const = 0;
    virtual QString styleSheetQGroupBox() const = 0;
    virtual QString styleSheetQListView() const = 0;
    virtual QString styleSheetQMenu() const = 0;
    virtual QString styleSheetQMenuBar() const = 0;
    virtual QString styleSheetQPushButton() const = 0;
    virtual QString styleSheetQToolButton() const = 0;
};

} // namespace Vek
