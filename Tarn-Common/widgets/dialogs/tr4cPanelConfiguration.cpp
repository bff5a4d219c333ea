/*
 * Builds the common frame of the configuration panels on one grid: title in row 0, separator in
 * row 1, value rows below. The kind given to the constructor decides the column layout, whether a
 * Change button exists and which label classes addRow creates. A derived panel first calls addRow
 * once per value, then fills the labels by row index, since the texts are not set here. Colours
 * come from the style manager, partly as a style sheet on the panel and partly as palettes on the
 * separator and labels.
 */
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfiguration.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcHLineWidget.h"
#include "common/widgets/controls/tcHSpacerItem.h"
#include "common/widgets/controls/tcLabelElided.h"
#include "common/widgets/controls/tcWidthPreferred.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace Vek {

namespace {

constexpr int CaptionWidth = 200;

} // namespace

tr4cPanelConfiguration::tr4cPanelConfiguration(QWidget* parent, Kind eKind) : QFrame(parent), m_kind(eKind)
{
    // The members are registered while still null and checked once they have been created, so
    // check() has to stay below the last new.
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_title);
    checker.add(m_line);
    // Registered for this kind only: on a sensor panel m_change stays null on purpose and must not
    // count as a failed creation.
    if (eKind == Kind_Change)
        checker.add(m_change);
    m_layout = new QGridLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("configurationPanelTitle"));
    m_line = new tcHLineWidget(this);
    if (eKind == Kind_Change)
        m_change = new QPushButton(this);
    checker.check();

    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont font = m_title->font();
    font.setPixelSize(12);
    m_title->setFont(font);
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_title->setFixedHeight(32);
    m_title->setTextFormat(Qt::PlainText);
    // A Change panel has three columns, with the title over two and the button in the third. A
    // sensor panel has four, for caption, value, unit and a spacer, so title and line span all
    // four there.
    if (eKind == Kind_Change) {
        m_layout->addWidget(m_title, 0, 0, 1, 2);
        m_layout->addWidget(m_change, 0, 2, 1, 1);
        m_layout->addWidget(m_line, 1, 0, 1, 3);
        m_change->setMinimumSize(80, 30);
        m_change->setFixedWidth(150);
    } else {
        m_layout->addWidget(m_title, 0, 0, 1, 4);
        m_layout->addWidget(m_line, 1, 0, 1, 4);
    }

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsStyleSheetWidget::set(this, styleSheetText());
    // The second list: the separator's light, dark and mid lines.
    tcUtilsApplication::applyWidgetPalette(m_line, style->palettePanel());
}

QString tr4cPanelConfiguration::styleSheetText()
{
    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    // The title's rules for the title only: the captions are labels too.
    QString title = style->styleSheetLabelGreyBackground();
    // Turns a selector such as "QLabel { ... }" into "QLabel#configurationPanelTitle { ... }". The
    // name must match the object name set in the constructor, or the title loses these rules.
    title.replace(QLatin1String("QLabel"), QLatin1String("QLabel#configurationPanelTitle"));
    return style->styleSheetFrameDarkConfiguration() + QLatin1Char('\n') + title;
}

void tr4cPanelConfiguration::addRow()
{
    // Beside a Change button the captions line up at 200 pixels, wider
    // where a language needs it.
    QLabel* caption = m_kind == Kind_Change ? new tcWidthPreferred<QLabel>(CaptionWidth, this) : new QLabel(this);
    // Values beside a Change button are the device's texts: cut to the
    // room, never widening the dialog.
    QLabel* value = m_kind == Kind_Change ? new tcLabelElided(this) : new QLabel(this);
    tcPointerChecker::checkPointer(this, caption);
    tcPointerChecker::checkPointer(this, value);
    // Values are what the device reported: markup in them stays text.
    caption->setTextFormat(Qt::PlainText);
    value->setTextFormat(Qt::PlainText);
    applyLabelPalette(caption);
    applyLabelPalette(value);
    // Counted before the caption is appended, past the title and the separator: the first call
    // gives 2 + 0 = row 2, the second row 3. Index n in the lists thus stands for grid row n + 2.
    const int row = 2 + m_captions.size();
    m_captions.append(caption);
    m_values.append(value);
    m_layout->addWidget(caption, row, 0);
    if (m_kind == Kind_Change) {
        caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        m_layout->addWidget(value, row, 1, 1, 2);
        // Rows of this kind end here without a unit, so m_units stays empty and unit() returns
        // null on such a panel.
        return;
    }
    QLabel* unit = new QLabel(this);
    tcPointerChecker::checkPointer(this, unit);
    // Units are ours and hold entities such as the degree sign.
    unit->setTextFormat(Qt::RichText);
    applyLabelPalette(unit);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_units.append(unit);
    m_layout->addWidget(value, row, 1);
    m_layout->addWidget(unit, row, 2);
    // The spacer fills the fourth column beside the unit; the layout takes ownership of it.
    m_layout->addItem(new tcHSpacerItem(), row, 3);
}

void tr4cPanelConfiguration::applyLabelPalette(QLabel* pLabel)
{
    tcUtilsApplication::applyWidgetPalette(pLabel, tr4cTrackerManagers::instance()->managerStyle()->paletteLabel());
}

void tr4cPanelConfiguration::retranslateTitle(const QString& rTitle)
{
    m_title->setText(rTitle);
    // Null on sensor panels, which have no button to label.
    if (m_change)
        m_change->setText(tr("Change"));
}

} // namespace Vek
