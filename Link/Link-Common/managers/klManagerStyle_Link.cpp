/*
 * Implements the dark look in two separate ways. The constructor turns tables of role colours into
 * lists of heap-allocated palette items, which the palette getters hand out by reference until the
 * destructor deletes the items. The style sheet getters keep nothing: each passes a fixed name to
 * a helper that loads the matching resource.
 */
#include "Link/Link-Common/managers/klManagerStyle_Link.h"

#include "common/utils/tcPaletteItem.h"
#include "common/utils/tcUtilsStyleSheet.h"

namespace Vek {

namespace {

const QColor Grey(158, 165, 181);
const QColor GreyDisabled(51, 54, 59);
const QColor Orange(255, 132, 0);
const QColor Black(0, 0, 0);
const QColor ButtonGrey(25, 25, 25);
const QColor White(255, 255, 255);
const QColor Transparent(Qt::transparent);

// One role: an entry for the active and inactive groups, then one for the
// disabled group.
struct RolePair
{
    QPalette::ColorRole role;
    QColor enabled;
    QColor disabled;
};

// Expands each row into two items, so the nine rows of the dark view give 18. The items are
// allocated with new and nothing here frees them: whoever receives the list has to delete them.
klManagerStyle::PaletteList makeList(std::initializer_list<RolePair> rows)
{
    klManagerStyle::PaletteList list;
    for (const RolePair& row : rows) {
        // Active and inactive share one item, so a widget keeps its colours when its window loses
        // focus.
        list.append(new tcPaletteItem(row.role, tcPaletteItem::Group_Active | tcPaletteItem::Group_Inactive, row.enabled));
        list.append(new tcPaletteItem(row.role, tcPaletteItem::Group_Disabled, row.disabled));
    }
    return list;
}

// Builds the resource path from the bare name: "combo_list" becomes
// ":/stylesheets/combo_list.qss". A new name needs a resource file of exactly that name.
QString sheet(const char* pName)
{
    return tcUtilsStyleSheet::load(QStringLiteral(":/stylesheets/%1.qss").arg(QLatin1String(pName)));
}

} // namespace

// The black window needs no disabled variant, so its list holds a single item for all groups; the
// other lists come as pairs from makeList. Each member gets items of its own, even where rows are
// equal, so no item is deleted twice.
klManagerStyle_Link::klManagerStyle_Link(QObject* pParent)
    : klManagerStyle(pParent)
    , m_windowBlack{new tcPaletteItem(QPalette::Window, tcPaletteItem::Group_All, Black)}
    , m_textGrey(makeTextGrey())
    , m_viewDark(makeList({
              {QPalette::ButtonText, Grey, GreyDisabled},
              {QPalette::Text, Grey, GreyDisabled},
              {QPalette::Base, QColor(12, 12, 12), Black},
              {QPalette::AlternateBase, QColor(16, 16, 16), Black},
              {QPalette::Highlight, QColor(253, 125, 2), QColor(253, 125, 2)},
              {QPalette::HighlightedText, Black, Black},
              {QPalette::Dark, Black, Black},
              {QPalette::Button, ButtonGrey, ButtonGrey},
              {QPalette::Window, Black, Black},
      }))
    , m_progressOrange(makeList({
              {QPalette::Highlight, Orange, Orange},
              {QPalette::Base, Black, Black},
              {QPalette::HighlightedText, Black, Black},
              {QPalette::Text, White, White},
      }))
    , m_buttonTransparent(makeList({
              {QPalette::WindowText, Orange, Orange},
              {QPalette::Button, ButtonGrey, ButtonGrey},
              {QPalette::Window, Transparent, Transparent},
      }))
    , m_buttonBlack(makeList({
              {QPalette::WindowText, Orange, Orange},
              {QPalette::Button, ButtonGrey, ButtonGrey},
              {QPalette::Window, Black, Black},
      }))
    , m_fieldDark(makeList({
              {QPalette::Base, Black, Black},
              {QPalette::Text, Grey, GreyDisabled},
              {QPalette::WindowText, Orange, Orange},
              {QPalette::Button, ButtonGrey, ButtonGrey},
              {QPalette::Window, Black, Black},
      }))
    , m_toolTip(makeList({
              {QPalette::ToolTipBase, Black, Black},
              {QPalette::ToolTipText, Orange, Orange},
      }))
{
}

klManagerStyle_Link::~klManagerStyle_Link()
{
    // Goes over pointers to the members, so the lists are not copied. The lists hold plain
    // pointers and would not free their items themselves: a palette list added to the class must
    // be added here too, or its items leak.
    for (PaletteList* list : {&m_windowBlack, &m_textGrey, &m_viewDark, &m_progressOrange, &m_buttonTransparent,
                              &m_buttonBlack, &m_fieldDark, &m_toolTip})
        qDeleteAll(*list);
}

// Static, so it works without an instance. Each call allocates two new items that belong to the
// caller; only the list the constructor stores is freed by the destructor.
klManagerStyle::PaletteList klManagerStyle_Link::makeTextGrey()
{
    return makeList({{QPalette::WindowText, Grey, GreyDisabled}});
}

// These getters return the members themselves, so repeated calls give the same items and allocate
// nothing.
const klManagerStyle::PaletteList& klManagerStyle_Link::paletteWindowBlack() const { return m_windowBlack; }
const klManagerStyle::PaletteList& klManagerStyle_Link::paletteTextGrey() const { return m_textGrey; }
const klManagerStyle::PaletteList& klManagerStyle_Link::paletteViewDark() const { return m_viewDark; }
const klManagerStyle::PaletteList& klManagerStyle_Link::paletteProgressOrange() const { return m_progressOrange; }
const klManagerStyle::PaletteList& klManagerStyle_Link::paletteButtonTransparent() const { return m_buttonTransparent; }
const klManagerStyle::PaletteList& klManagerStyle_Link::paletteButtonBlack() const { return m_buttonBlack; }
const klManagerStyle::PaletteList& klManagerStyle_Link::paletteFieldDark() const { return m_fieldDark; }
const klManagerStyle::PaletteList& klManagerStyle_Link::paletteToolTip() const { return m_toolTip; }

QString klManagerStyle_Link::styleSheetComboList() const { return sheet("combo_list"); }
QString klManagerStyle_Link::styleSheetFrameTitle() const { return sheet("frame_title"); }
QString klManagerStyle_Link::styleSheetGroupBox() const { return sheet("groupbox"); }
QString klManagerStyle_Link::styleSheetLine() const { return sheet("line"); }
QString klManagerStyle_Link::styleSheetFrameDeviceList() const { return sheet("frame_devicelist"); }
QString klManagerStyle_Link::styleSheetQComboBox() const { return sheet("qcombobox"); }
QString klManagerStyle_Link::styleSheetQGroupBox() const { return sheet("qgroupbox"); }
QString klManagerStyle_Link::styleSheetQListView() const { return sheet("qlistview"); }
QString klManagerStyle_Link::styleSheetQMenu() const { return sheet("qmenu"); }
QString klManagerStyle_Link::styleSheetQMenuBar() const { return sheet("qmenubar"); }
QString klManagerStyle_Link::styleSheetQPushButton() const { return sheet("qpushbutton"); }
QString klManagerStyle_Link::styleSheetQToolButton() const { return sheet("qtoolbutton"); }

} // namespace Vek
