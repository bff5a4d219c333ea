/*
 * Fills the lower part of another widget's grid with pairs of caption and value labels, then
 * writes texts and a palette into them. The labels get that widget as parent, so Qt deletes them
 * with it and this plain helper class frees nothing. build() has to run before the other calls,
 * because the label pointers are null until then and the text setters use them unchecked. The Row
 * enum indexes both arrays and decides the order on screen.
 */
#include "Tarn-Common/widgets/controls/tr4cControlReadout.h"

#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcVSpacerItem.h"
#include "common/widgets/controls/tcWidthPreferred.h"

#include <QGridLayout>
#include <QLabel>

namespace Vek {

namespace {

constexpr int CaptionWidth = 70;
constexpr int ValueWidth = 95;

} // namespace

void tr4cControlReadout::build(QWidget* owner, QGridLayout* layout)
{
    tcPointerChecker checker(owner);
    for (int row = 0; row < RowCount; ++row) {
        checker.add(m_captions[row]);
        checker.add(m_values[row]);
        // 70 and 95 pixels, wider where a language's words need it.
        m_captions[row] = new tcWidthPreferred<QLabel>(CaptionWidth, owner);
        m_values[row] = new tcWidthPreferred<QLabel>(ValueWidth, owner);
    }
    checker.check();

    // These apply to the whole grid, so what the owner puts in row 0 gets the same margins and
    // spacing.
    layout->setContentsMargins(2, 2, 2, 9);
    layout->setHorizontalSpacing(2);
    layout->setVerticalSpacing(2);
    layout->addItem(new tcVSpacerItem(10), 1, 0, 1, 2);
    QFont small = owner->font();
    small.setPixelSize(10);
    for (int row = 0; row < RowCount; ++row) {
        m_captions[row]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        m_values[row]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        m_captions[row]->setFont(small);
        m_values[row]->setFont(small);
        // Row 0 is the owner's and row 1 the gap, so Format (0) lands in grid row 2 and Mode (3)
        // in row 5.
        layout->addWidget(m_captions[row], 2 + row, 0);
        layout->addWidget(m_values[row], 2 + row, 1);
    }
}

void tr4cControlReadout::setCaptions(const QString& rFormat, const QString& rResolution, const QString& rFps,
                                     const QString& rMode)
{
    m_captions[Format]->setText(rFormat);
    m_captions[Resolution]->setText(rResolution);
    m_captions[Fps]->setText(rFps);
    m_captions[Mode]->setText(rMode);
}

// The arguments come in the order format, resolution, mode, rate while the
// rows are format, resolution, rate, mode.
void tr4cControlReadout::setValues(const QString& rFormat, const QString& rResolution, const QString& rMode,
                                   const QString& rFps)
{
    m_values[Format]->setText(rFormat);
    m_values[Resolution]->setText(rResolution);
    m_values[Fps]->setText(rFps);
    m_values[Mode]->setText(rMode);
}

void tr4cControlReadout::applyPalette(const QList<tcPaletteItem*>& rItems)
{
    for (int row = 0; row < RowCount; ++row) {
        tcUtilsApplication::applyWidgetPalette(m_captions[row], rItems);
        tcUtilsApplication::applyWidgetPalette(m_values[row], rItems);
    }
}

} // namespace Vek
