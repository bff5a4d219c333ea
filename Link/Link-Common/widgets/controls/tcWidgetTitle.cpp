/*
 * Builds a heading from an icon label and an eliding text label, kept in the middle by a spacer at
 * either end. The setters pass their value straight on to those labels.
 */
#include "Link/Link-Common/widgets/controls/tcWidgetTitle.h"

#include "Link/Link-Common/widgets/controls/klControlElidedLabel.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/controls/tcHSpacerItem.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Vek {

tcWidgetTitle::tcWidgetTitle(QWidget* parent) : QFrame(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_labelPixmap);
    checker.add(m_labelTitle);
    m_layout = new QHBoxLayout(this);
    m_labelPixmap = new QLabel(this);
    m_labelTitle = new klControlElidedLabel(this);
    checker.check();

    // Style sheets and findChild() can reach the labels by these names, so changing one can break
    // such a use.
    m_labelPixmap->setObjectName(QStringLiteral("pixmap"));
    m_labelTitle->setObjectName(QStringLiteral("title"));

    // Little room above and below: a title bar of 40 pixels still holds the
    // taller lines of Chinese and Japanese text.
    const QMargins margins = m_layout->contentsMargins();
    // Only top and bottom are fixed; left and right keep the margins the layout got from the
    // style.
    m_layout->setContentsMargins(margins.left(), 2, margins.right(), 2);
    m_layout->addItem(new tcHSpacerItem);
    m_layout->addWidget(m_labelPixmap);
    m_layout->addWidget(m_labelTitle);
    m_layout->addItem(new tcHSpacerItem);
}

tcWidgetTitle::~tcWidgetTitle() = default;

void tcWidgetTitle::setPixmap(const QPixmap& pixmap)
{
    m_labelPixmap->setPixmap(pixmap);
}

void tcWidgetTitle::setTitle(const QString& text)
{
    m_labelTitle->setText(text);
}

} // namespace Vek
