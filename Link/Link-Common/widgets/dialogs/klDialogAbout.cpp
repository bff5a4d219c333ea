/*
 * Shows the licence text, the program's name as a painted picture, the version and a notice in a
 * dialog of fixed size. The constructor creates the widgets, lays them out in a grid beside the
 * side picture, styles them and ends with retranslate(), which sets the translated texts and
 * paints the name anew. The licence is not part of that: exec() loads it for the current language
 * just before the dialog opens.
 */
#include "Link/Link-Common/widgets/dialogs/klDialogAbout.h"

#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/widgets/pages/klScreenMenu1.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcHSpacerItem.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

namespace Vek {

namespace {

// The gap after the side picture and the margin before the right edge.
constexpr int TextMargin = 16;

// The program's name as a picture with the translated "Device Manager"
// drawn beside it, where the drawing leaves room for it: its baseline,
// start and colour, and the rule below both.
QPixmap namePicture(const QString& rSubtitle)
{
    // A picture that cannot be loaded is handed back as it is, since there is then nothing to
    // paint on.
    const QPixmap base(QStringLiteral(":/pixmaps/about/about_screen_app_name.png"));
    if (base.isNull())
        return base;
    constexpr int Start = 180;
    constexpr int Baseline = 40;
    constexpr int Edge = 8;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    // The picture grows only when the text needs it. With a base 300 wide, a text of 100 needs 180
    // + 100 + 8 = 288 and the width stays 300. A text of 200 needs 388, and the rule is then
    // continued from 292 for 88 pixels, ending at 380, 8 before the new edge.
    const int width = qMax(base.width(), Start + QFontMetrics(font).horizontalAdvance(rSubtitle) + Edge);
    QPixmap picture(width, base.height());
    // A new pixmap has undefined content, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, base);
    // The rule runs on under a longer text.
    if (width > base.width())
        painter.fillRect(QRect(base.width() - Edge, 50, width - base.width(), 2), QColor(0x2c, 0x2f, 0x35));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(QColor(0xff, 0x84, 0x00));
    painter.drawText(Start, Baseline, rSubtitle);
    return picture;
}

} // namespace

klDialogAbout::klDialogAbout(QWidget* parent) : QDialog(parent)
{
    // Takes the question mark button out of the title bar, where the platform shows one.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_line);
    checker.add(m_labelSide);
    checker.add(m_labelName);
    checker.add(m_labelNotice);
    checker.add(m_captionVersion);
    checker.add(m_valueVersion);
    checker.add(m_browserLicense);
    checker.add(m_layoutButtons);
    checker.add(m_buttonClose);
    m_layout = new QGridLayout(this);
    m_line = new QFrame(this);
    m_labelSide = new QLabel(this);
    m_labelName = new QLabel(this);
    m_labelNotice = new QLabel(this);
    m_captionVersion = new QLabel(this);
    m_valueVersion = new QLabel(this);
    m_browserLicense = new QTextBrowser(this);
    // Made without a parent, unlike the others: it belongs to the grid once addLayout() takes it
    // in.
    m_layoutButtons = new QHBoxLayout;
    m_buttonClose = new QPushButton(this);
    checker.check();

    // The side picture fills the left edge from top to bottom; the texts
    // keep a margin from the right edge like the gap after the picture.
    m_layout->setContentsMargins(0, 0, TextMargin, 0);
    m_layout->setHorizontalSpacing(TextMargin);
    m_layout->setVerticalSpacing(2);
    m_browserLicense->setReadOnly(true);
    // Keyboard focus passes over the licence, which leaves the Close button to take it.
    m_browserLicense->setFocusPolicy(Qt::NoFocus);
    // The browser takes the spare height, so the other rows keep their own.
    m_browserLicense->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_valueVersion->setText(QCoreApplication::applicationVersion());
    m_line->setFrameShape(QFrame::HLine);

    m_labelSide->setPixmap(QPixmap(QStringLiteral(":/pixmaps/about/about_screen_side_graph.png")));
    m_labelSide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelSide->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_labelName->setAlignment(Qt::AlignCenter);
    m_buttonClose->setMinimumWidth(75);
    m_layoutButtons->setContentsMargins(0, 9, 0, 9);
    // The spacer comes first and pushes the button to the right.
    m_layoutButtons->addItem(new tcHSpacerItem);
    m_layoutButtons->addWidget(m_buttonClose);

    // Spans eight rows, one more than the texts use, so that the picture runs beside all of them.
    m_layout->addWidget(m_labelSide, 0, 0, 8, 1);
    m_layout->addWidget(m_labelName, 0, 1, 1, 2);
    m_layout->addWidget(m_browserLicense, 1, 1, 1, 2);
    // An empty label as a blank line between licence and version; the dialog owns it, so no member
    // is kept.
    m_layout->addWidget(new QLabel(this), 2, 1);
    m_layout->addWidget(m_captionVersion, 3, 1, 1, 1);
    m_layout->addWidget(m_valueVersion, 3, 2, 1, 1);
    m_layout->addWidget(m_line, 4, 1, 1, 2);
    m_layout->addWidget(m_labelNotice, 5, 1, 1, 2);
    m_layout->addLayout(m_layoutButtons, 6, 1, 1, 2);
    // The two text columns share the spare width equally, and the picture's column keeps its own.
    m_layout->setColumnStretch(1, 1);
    m_layout->setColumnStretch(2, 1);

    m_browserLicense->setAcceptRichText(true);

    klManagerStyle* style = klTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindowBlack());
    for (QLabel* label : {m_labelNotice, m_captionVersion, m_valueVersion})
        tcUtilsApplication::applyWidgetPalette(label, style->paletteTextGrey());
    tcUtilsApplication::applyWidgetPalette(m_browserLicense, style->paletteFieldDark());
    tcUtilsStyleSheetWidget::set(m_buttonClose, style->styleSheetQPushButton());

    connect(m_buttonClose, &QPushButton::clicked, this, &QDialog::accept);
    // The size does not follow the content, so longer translations have to fit into it; a long
    // licence scrolls.
    setFixedSize(750, 540);
    retranslate();
}

klDialogAbout::~klDialogAbout() = default;

// Can be called again after a change of language. It leaves the licence as it is, because exec()
// loads that.
void klDialogAbout::retranslate()
{
    setWindowTitle(tr("About"));
    //: Beside the program's name in the about dialog.
    const QString subtitle = tr("Device Manager");
    // The subtitle is part of the pixmap, so a new translation means painting the picture again.
    m_labelName->setPixmap(namePicture(subtitle));
    // A screen reader cannot read a picture, so the label carries the same words as text.
    m_labelName->setAccessibleName(QStringLiteral("Wn-Link ") + subtitle);
    m_labelNotice->setText(tr("Copyright (C) Halvorn. All rights reserved."));
    m_captionVersion->setText(tr("Application Version:"));
    m_buttonClose->setText(tr("Close"));
}

void klDialogAbout::loadLicense(const QLocale& rLocale)
{
    // The name holds language and country, so German for Germany asks for license_de_DE.html. The
    // match is exact: de_AT does not fall back to the German file but to the English one.
    const QString path = QStringLiteral(":/licenses/license_%1.html").arg(rLocale.name());
    if (QFile::exists(path))
        m_browserLicense->setSource(QUrl::fromLocalFile(path));
    else
        m_browserLicense->setSource(QUrl::fromLocalFile(QStringLiteral(":/licenses/license_en_US.html")));
}

// Loading at each opening picks up a language chosen since the last one. Opening the dialog with
// show() or open() does not pass through here and leaves the browser's content unchanged.
int klDialogAbout::exec()
{
    loadLicense(klScreenMenu1::currentLocale());
    return QDialog::exec();
}

} // namespace Vek
