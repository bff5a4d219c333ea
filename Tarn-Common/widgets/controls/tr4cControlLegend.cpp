/*
 * Fills a group box with a fixed grid, a small picture on the left of each row and its meaning on
 * the right. The row number is the only link between the two: it indexes the picture table, both
 * label arrays and the texts set in retranslate(). Pictures are loaded once in the constructor,
 * while the texts can be set again at any time.
 */
#include "Tarn-Common/widgets/controls/tr4cControlLegend.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace Vek {

namespace {

// The order must match the texts in retranslate(): entry 2, yellow, stands beside 1920x1080i.
// Moving an entry here without moving its text gives a colour the wrong meaning.
const char* const s_pictures[tr4cControlLegend::RowCount] = {
    ":/pixmaps/inputs/magenta.png", ":/pixmaps/inputs/blue.png", ":/pixmaps/inputs/yellow.png",
    ":/pixmaps/inputs/green.png",   ":/pixmaps/inputs/red.png",  ":/pixmaps/inputs/gray.png",
};

} // namespace

tr4cControlLegend::tr4cControlLegend(QWidget* parent) : QGroupBox(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    // One pass registers the label pointers and a second creates them, so check() covers every row
    // before any label is used.
    for (int row = 0; row < RowCount; ++row) {
        checker.add(m_pictures[row]);
        checker.add(m_texts[row]);
    }
    m_layout = new QGridLayout(this);
    for (int row = 0; row < RowCount; ++row) {
        m_pictures[row] = new QLabel(this);
        m_texts[row] = new QLabel(this);
    }
    checker.check();

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumWidth(180);
    m_layout->setContentsMargins(22, 2, 2, 2);
    m_layout->setSpacing(2);
    tr4cManagerStyle* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsStyleSheetWidget::set(this, style->styleSheetQGroupBox());
    for (int row = 0; row < RowCount; ++row) {
        m_pictures[row]->setFixedSize(16, 16);
        // The picture is stretched to the 16 by 16 label whatever its own size.
        m_pictures[row]->setScaledContents(true);
        m_pictures[row]->setPixmap(QPixmap(picturePath(row)));
        m_layout->addWidget(m_pictures[row], row, 0);
        m_layout->addWidget(m_texts[row], row, 1);
        tcUtilsApplication::applyWidgetPalette(m_texts[row], style->paletteLabel());
    }
    retranslate();
}

QString tr4cControlLegend::picturePath(int iRow)
{
    // Rows outside 0 to 5 give a null string instead of reading past the table.
    return iRow >= 0 && iRow < RowCount ? QString::fromLatin1(s_pictures[iRow]) : QString();
}

void tr4cControlLegend::retranslate()
{
    setTitle(tr("LEDs description"));
    //: A resolution; it stays the same in every language.
    m_texts[0]->setText(tr("3840x2160"));
    //: A resolution; it stays the same in every language.
    m_texts[1]->setText(tr("1920x1080p"));
    //: A resolution; it stays the same in every language.
    m_texts[2]->setText(tr("1920x1080i"));
    //: A resolution; it stays the same in every language.
    m_texts[3]->setText(tr("1280x720"));
    // The last two rows, red and gray, stand for states rather than resolutions, so their texts do
    // need translating.
    m_texts[4]->setText(tr("Not supported"));
    m_texts[5]->setText(tr("No Signal"));
}

} // namespace Vek
