/*
 * Turns one constant table of colours into the twelve palette lists and serves the style sheets
 * from the resources. The constructor walks the table once and appends a heap-allocated item per
 * row to the list the row names; the getters then hand out those same lists by reference, and the
 * destructor frees what they hold. The enumerators, the address array, the getters and the
 * clean-up are all expanded from the macro list in the base header, which keeps their names and
 * order in step. Style sheet texts take no part in this state: each getter loads its own resource.
 */
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"

#include "common/utils/tcPaletteItem.h"
#include "common/utils/tcUtilsStyleSheet.h"


namespace Vek {

namespace {

// The enumerators serve as indices into the constructor's address array, so they must count from 0
// without gaps and in macro order: List_paletteWindow is 0, List_paletteSlider is 7,
// List_paletteTransferText is 11. Giving one an explicit value would send its rows to the wrong
// list or past the array's end.
enum PaletteList {
#define TR4C_PALETTE_ENUM(name) List_##name,
    // A name added to the macro list gets its index here and its member, address and getter
    // elsewhere by itself; its list stays empty until rows for it are added to the table.
    TR4C_STYLE_PALETTES(TR4C_PALETTE_ENUM)
#undef TR4C_PALETTE_ENUM
};

// Colour groups of the entries: Active and Inactive, Disabled, all three.
constexpr int AI = tcPaletteItem::Group_Active | tcPaletteItem::Group_Inactive;
// Disabled has rows of its own because its colour often differs: label text is 158, 165, 181 when
// enabled and 51, 54, 59 when disabled. A role left without a row for a group gets no item for it,
// as in paletteIconLabel, which has a Disabled row only.
constexpr int D = tcPaletteItem::Group_Disabled;
constexpr int All = tcPaletteItem::Group_All;

// Kept to plain numbers and enumerators, so the whole table is constant data and no QColor or
// palette item exists before a manager is constructed.
struct PaletteEntry
{
    PaletteList list;
    QPalette::ColorRole role;
    // A bit mask of the colour groups, so one row, and the one item made from it, can cover
    // several groups.
    int groups;
    // Each component must lie in 0 to 255, otherwise QColor yields an invalid colour. Alpha 0 is a
    // valid, fully transparent colour, used by the Dark rows of palettePanel.
    int red, green, blue, alpha;
};

// Every entry of every list, in list order.
const PaletteEntry s_entries[] = {
    {List_paletteWindow,       QPalette::Window,          All,   0,   0,   0, 255},

    {List_palettePanel,        QPalette::Light,           AI,   69,  69,  69, 255},
    {List_palettePanel,        QPalette::Light,           D,    69,  69,  69, 255},
    {List_palettePanel,        QPalette::Dark,            AI,    0,   0,   0,   0},
    {List_palettePanel,        QPalette::Dark,            D,     0,   0,   0,   0},
    {List_palettePanel,        QPalette::Mid,             AI,    0,   0,   0, 255},
    {List_palettePanel,        QPalette::Mid,             D,     0,   0,   0,   0},

    {List_paletteLabel,        QPalette::WindowText,      AI,  158, 165, 181, 255},
    {List_paletteLabel,        QPalette::WindowText,      D,    51,  54,  59, 255},

    {List_paletteIconLabel,    QPalette::Window,          D,     0,   0,   0, 255},

    {List_paletteItemView,     QPalette::Text,            AI,  158, 165, 181, 255},
    {List_paletteItemView,     QPalette::Text,            D,    51,  54,  59, 255},
    {List_paletteItemView,     QPalette::Base,            AI,    0,   0,   0, 255},
    {List_paletteItemView,     QPalette::Base,            D,     0,   0,   0, 255},
    {List_paletteItemView,     QPalette::Highlight,       AI,  253, 125,   2, 255},
    {List_paletteItemView,     QPalette::Highlight,       D,   253, 125,   2, 255},
    {List_paletteItemView,     QPalette::HighlightedText, AI,    0,   0,   0, 255},
    {List_paletteItemView,     QPalette::HighlightedText, D,     0,   0,   0, 255},
    {List_paletteItemView,     QPalette::Dark,            AI,    0,   0,   0, 255},
    {List_paletteItemView,     QPalette::Dark,            D,     0,   0,   0, 255},
    {List_paletteItemView,     QPalette::Button,          AI,   25,  25,  25, 255},
    {List_paletteItemView,     QPalette::Button,          D,    25,  25,  25, 255},
    {List_paletteItemView,     QPalette::Window,          AI,    0,   0,   0, 255},
    {List_paletteItemView,     QPalette::Window,          D,     0,   0,   0, 255},

    {List_paletteProgressBar,  QPalette::Highlight,       AI,  255, 132,   0, 255},
    {List_paletteProgressBar,  QPalette::Highlight,       D,   255, 132,   0, 255},
    {List_paletteProgressBar,  QPalette::Base,            AI,    0,   0,   0, 255},
    {List_paletteProgressBar,  QPalette::Base,            D,     0,   0,   0, 255},
    {List_paletteProgressBar,  QPalette::HighlightedText, AI,    0,   0,   0, 255},
    {List_paletteProgressBar,  QPalette::HighlightedText, D,     0,   0,   0, 255},
    {List_paletteProgressBar,  QPalette::Text,            AI,  255, 255, 255, 255},
    {List_paletteProgressBar,  QPalette::Text,            D,   255, 255, 255, 255},

    {List_paletteScrollBar,    QPalette::WindowText,      AI,  255, 132,   0, 255},
    {List_paletteScrollBar,    QPalette::WindowText,      D,   255, 132,   0, 255},
    {List_paletteScrollBar,    QPalette::Button,          AI,   25,  25,  25, 255},
    {List_paletteScrollBar,    QPalette::Button,          D,    25,  25,  25, 255},
    {List_paletteScrollBar,    QPalette::Window,          AI,    0,   0,   0, 255},
    {List_paletteScrollBar,    QPalette::Window,          D,     0,   0,   0, 255},

    {List_paletteSlider,       QPalette::Window,          AI,    0,   0,   0, 255},
    {List_paletteSlider,       QPalette::Window,          D,     0,   0,   0, 255},
    {List_paletteSlider,       QPalette::Button,          AI,   50,  50,  50, 255},
    {List_paletteSlider,       QPalette::Button,          D,    25,  25,  25, 255},
    {List_paletteSlider,       QPalette::Highlight,       AI,   48, 140, 198, 255},
    {List_paletteSlider,       QPalette::Highlight,       D,    40,  39,  35, 255},

    {List_paletteTreeView,     QPalette::ButtonText,      AI,  158, 165, 181, 255},
    {List_paletteTreeView,     QPalette::ButtonText,      D,    51,  54,  59, 255},
    {List_paletteTreeView,     QPalette::Button,          AI,   29,  29,  29, 255},
    {List_paletteTreeView,     QPalette::Button,          D,    29,  29,  29, 255},
    {List_paletteTreeView,     QPalette::Light,           AI,   43,  43,  43, 255},
    {List_paletteTreeView,     QPalette::Light,           D,    43,  43,  43, 255},
    {List_paletteTreeView,     QPalette::Dark,            AI,   14,  14,  14, 255},
    {List_paletteTreeView,     QPalette::Dark,            D,    14,  14,  14, 255},
    {List_paletteTreeView,     QPalette::Base,            AI,    0,   0,   0, 255},
    {List_paletteTreeView,     QPalette::Base,            D,     0,   0,   0, 255},
    {List_paletteTreeView,     QPalette::Text,            AI,  158, 165, 181, 255},
    {List_paletteTreeView,     QPalette::Text,            D,    51,  54,  59, 255},
    {List_paletteTreeView,     QPalette::Highlight,       AI,  255, 132,   0, 255},
    {List_paletteTreeView,     QPalette::Highlight,       D,   255, 132,   0, 255},
    {List_paletteTreeView,     QPalette::WindowText,      AI,  158, 165, 181, 255},
    {List_paletteTreeView,     QPalette::WindowText,      D,    51,  54,  59, 255},

    {List_paletteToolTip,      QPalette::ToolTipBase,     AI,    0,   0,   0, 255},
    {List_paletteToolTip,      QPalette::ToolTipBase,     D,     0,   0,   0, 255},
    {List_paletteToolTip,      QPalette::ToolTipText,     AI,  255, 132,   0, 255},
    {List_paletteToolTip,      QPalette::ToolTipText,     D,   255, 132,   0, 255},

    {List_paletteAboutText,    QPalette::Base,            AI,    0,   0,   0, 255},
    {List_paletteAboutText,    QPalette::Base,            D,     0,   0,   0, 255},
    {List_paletteAboutText,    QPalette::Text,            AI,  158, 165, 181, 255},
    {List_paletteAboutText,    QPalette::Text,            D,    51,  54,  59, 255},
    {List_paletteAboutText,    QPalette::WindowText,      AI,  255, 132,   0, 255},
    {List_paletteAboutText,    QPalette::WindowText,      D,   255, 132,   0, 255},
    {List_paletteAboutText,    QPalette::Button,          AI,   25,  25,  25, 255},
    {List_paletteAboutText,    QPalette::Button,          D,    25,  25,  25, 255},
    {List_paletteAboutText,    QPalette::Window,          AI,    0,   0,   0, 255},
    {List_paletteAboutText,    QPalette::Window,          D,     0,   0,   0, 255},

    {List_paletteTransferText, QPalette::Base,            AI,    0,   0,   0, 255},
    {List_paletteTransferText, QPalette::Base,            D,     0,   0,   0, 255},
    {List_paletteTransferText, QPalette::Text,            AI,  158, 165, 181, 255},
    {List_paletteTransferText, QPalette::Text,            D,    51,  54,  59, 255},
    {List_paletteTransferText, QPalette::WindowText,      AI,   53, 123, 159, 255},
    {List_paletteTransferText, QPalette::WindowText,      D,    53, 123, 159, 255},
    {List_paletteTransferText, QPalette::Button,          AI,   25,  25,  25, 255},
    {List_paletteTransferText, QPalette::Button,          D,    25,  25,  25, 255},
    {List_paletteTransferText, QPalette::Window,          AI,    0,   0,   0, 255},
    {List_paletteTransferText, QPalette::Window,          D,     0,   0,   0, 255},
};

} // namespace

tr4cManagerStyle_Tarn::tr4cManagerStyle_Tarn(QObject* parent) : tr4cManagerStyle(parent)
{
    // Holds addresses, not copies, so that the appends below reach the members. The order follows
    // the same macro as the enumerators, which is what makes lists[entry.list] the right member.
    QList<tcPaletteItem*>* lists[] = {
#define TR4C_PALETTE_ADDRESS(name) &m_##name,
        TR4C_STYLE_PALETTES(TR4C_PALETTE_ADDRESS)
#undef TR4C_PALETTE_ADDRESS
    };
    // Rows are appended in table order, so the items of a list stand in the order of its rows. The
    // row for List_paletteSlider with Highlight and 48, 140, 198, for example, goes through
    // lists[7] into m_paletteSlider.
    for (const PaletteEntry& entry : s_entries) {
        const QColor color(entry.red, entry.green, entry.blue, entry.alpha);
        // The item gets no parent here: the list is its only owner until the destructor deletes
        // it.
        lists[entry.list]->append(new tcPaletteItem(entry.role, entry.groups, color));
    }
}

// Defined here rather than in the header because deleting the items needs the full tcPaletteItem
// type, which the header only forward declares.
tr4cManagerStyle_Tarn::~tr4cManagerStyle_Tarn()
{
// qDeleteAll frees the items but leaves their pointers in the list; that is fine here, as the
// lists themselves are destroyed right after. Whatever a list holds at this point is deleted, so
// an item a caller adds through a getter must come from new and have no other owner.
#define TR4C_PALETTE_FREE(name) qDeleteAll(m_##name);
    TR4C_STYLE_PALETTES(TR4C_PALETTE_FREE)
#undef TR4C_PALETTE_FREE
}

QColor tr4cManagerStyle_Tarn::highlightColor()
{
    // Opaque, since alpha defaults to 255. The table repeats this orange as plain numbers, in the
    // Highlight rows of paletteProgressBar and paletteTreeView for instance, so a change here does
    // not reach them; paletteItemView uses 253, 125, 2 instead.
    return QColor(255, 132, 0);
}

// Returns the member itself: a caller's change to the list is seen by every later caller, and the
// reference is valid only as long as the manager lives.
#define TR4C_DEFINE_PALETTE(name) \
    QList<tcPaletteItem*>& tr4cManagerStyle_Tarn::name() { return m_##name; }
TR4C_STYLE_PALETTES(TR4C_DEFINE_PALETTE)
#undef TR4C_DEFINE_PALETTE

// Read anew at every call: a missing resource gives an empty text and the
// loader's warning.
#define TR4C_DEFINE_STYLE_SHEET(name, file) \
    QString tr4cManagerStyle_Tarn::name() { return tcUtilsStyleSheet::load(QStringLiteral(":/stylesheets/" file)); }
TR4C_STYLE_SHEETS(TR4C_DEFINE_STYLE_SHEET)
#undef TR4C_DEFINE_STYLE_SHEET

} // namespace Vek
