/*
 * Shortens a button's label to the room its style leaves for contents, then escapes it for display
 * as button text.
 */
#include "common/widgets/utils/tcUtilsElide.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace Vek {

QString tcUtilsElide::buttonText(const QAbstractButton* pButton, const QString& rText)
{
    QStyleOptionButton option;
    option.initFrom(pButton);
    option.icon = pButton->icon();
    option.iconSize = pButton->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(pButton))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(pButton))
        contents = QStyle::SE_RadioButtonContents;
    // The style picks the rectangle by button kind; an icon takes its width and 4 more from it:
    // 100 wide with a 16 wide icon leaves 80 for text.
    int width = pButton->style()->subElementRect(contents, &option, pButton).width();
    if (!pButton->icon().isNull())
        width -= pButton->iconSize().width() + 4;
    // A button too narrow for its icon gives a negative width, taken as 0.
    QString shown = pButton->fontMetrics().elidedText(rText, Qt::ElideRight, qMax(0, width));
    // Doubled only after the cut, so the added '&' takes no measured width and no pair is split.
    return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace Vek
