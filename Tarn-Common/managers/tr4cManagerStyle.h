#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Vek {

class tcPaletteItem;

// The palette lists, in the order of their getters.
#define TR4C_STYLE_PALETTES(X) \
    X(paletteWindow)           \
    X(palettePanel)            \
    X(paletteLabel)            \
    X(paletteIconLabel)        \
    X(paletteItemView)         \
    X(paletteProgressBar)      \
    X(paletteScrollBar)        \
    X(paletteSlider)           \
    X(paletteTreeView)         \
    X(paletteToolTip)          \
    X(paletteAboutText)        \
    X(paletteTransferText)

// getter, resource file below ":/stylesheets/", in the order of the getters.
#define TR4C_STYLE_SHEETS(X)                                                  \
    X(styleSheetComboList,                  "combo_list.qss")                 \
    X(styleSheetFrameGrey,                  "framegrey.qss")                  \
    X(styleSheetFrameTitle,                 "frame_title.qss")                \
    X(styleSheetFrameDarkConfiguration,     "framedarkconfiguration.qss")     \
    X(styleSheetFramePanelComplex,          "frame_panelcomplex.qss")         \
    X(styleSheetFramePanelPresets,          "framepanelpresets.qss")          \
    X(styleSheetLabelGreyBackground,        "labelgreybackground.qss")        \
    X(styleSheetQCheckBox,                  "qcheckbox.qss")                  \
    X(styleSheetQComboBox,                  "qcombobox.qss")                  \
    X(styleSheetQDoubleSpinBox,             "qdoublespinbox.qss")             \
    X(styleSheetQGroupBox,                  "qgroupbox.qss")                  \
    X(styleSheetQGroupBoxWithFrameLight,    "qgroupbox_with_framelight.qss")  \
    X(styleSheetLabelTitle,                 "label_title.qss")                \
    X(styleSheetLine,                       "line.qss")                       \
    X(styleSheetQLineEdit,                  "qlineedit.qss")                  \
    X(styleSheetQListView,                  "qlistview.qss")                  \
    X(styleSheetQMenu,                      "qmenu.qss")                      \
    X(styleSheetQMenuBar,                   "qmenubar.qss")                   \
    X(styleSheetQPushButton,                "qpushbutton.qss")                \
    X(styleSheetQRadioButton,               "qradiobutton.qss")               \
    X(styleSheetQTabWidget,                 "qtabwidget.qss")                 \
    X(styleSheetQToolButton,                "qtoolbutton.qss")                \
    X(styleSheetQSpinBox,                   "qspinbox.qss")                   \
    X(styleSheetSwitcherGreen,              "switcher_green.qss")             \
    X(styleSheetSwitcherOrange,             "switcher_orange.qss")            \
    X(styleSheetSwitcherRed,                "switcher_red.qss")

// The set of looks the application's widgets ask for: one highlight colour,
// twelve palette lists and twenty-six style sheets. The widgets apply them
// when they are built; the manager only hands them out.
class tr4cManagerStyle : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QColor highlightColor() = 0;

#define TR4C_DECLARE_PALETTE(name) virtual QList<tcPaletteItem*>& name() = 0;
    TR4C_STYLE_PALETTES(TR4C_DECLARE_PALETTE)
#undef TR4C_DECLARE_PALETTE

#define TR4C_DECLARE_STYLE_SHEET(name, file) virtual QString name() = 0;
    TR4C_STYLE_SHEETS(TR4C_DECLARE_STYLE_SHEET)
#undef TR4C_DECLARE_STYLE_SHEET

    // The style sheets' resource paths, in the order of their getters.
    static QStringList styleSheetPaths();
};

} // namespace Vek
