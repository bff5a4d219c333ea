/*
 * Builds the About dialog and keeps its costly or language-bound parts up to date. The constructor
 * lays out the fixed-size window once; retranslate() sets the texts and then fits the subtitle to
 * the name picture. Each exec() picks the licence for the current locale before the dialog runs,
 * and setVisible() loads the two pictures on showing and drops them on hiding.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogAbout.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/widgets/controls/tr4cWidgetDeviceDetails.h"
#include "common/managers/tcManagerTranslator.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcHSpacerItem.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QImageReader>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

namespace Vek {

tr4cDialogAbout::tr4cDialogAbout(QWidget* parent) : tcDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QGridLayout* grid = nullptr;
    QFrame* line = nullptr;
    QLabel* empty = nullptr;
    QHBoxLayout* box = nullptr;
    tcPointerChecker checker(this);
    checker.add(grid);
    checker.add(line);
    checker.add(m_sidePicture);
    checker.add(m_namePicture);
    checker.add(m_subtitle);
    checker.add(m_notice);
    checker.add(m_versionCaption);
    checker.add(m_version);
    checker.add(m_deviceDetails);
    checker.add(m_license);
    checker.add(box);
    checker.add(m_close);
    checker.add(empty);
    grid = new QGridLayout(this);
    line = new QFrame(this);
    m_sidePicture = new QLabel(this);
    m_namePicture = new QLabel(this);
    // A child of the name picture and in no layout: it moves with the picture, and placeSubtitle()
    // has to set its geometry by hand.
    m_subtitle = new QLabel(m_namePicture);
    m_notice = new QLabel(this);
    m_versionCaption = new QLabel(this);
    m_version = new QLabel(this);
    m_deviceDetails = new tr4cWidgetDeviceDetails(this);
    m_license = new QTextBrowser(this);
    // Made without a parent; addLayout() below hands it to the grid.
    box = new QHBoxLayout();
    m_close = new QPushButton(this);
    empty = new QLabel(this);
    checker.check();

    setFixedSize(750, 540);
    line->setFrameShape(QFrame::HLine);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    // Spans all eight rows, 0 to 7, of the column on the left. A row added to the right side needs
    // this span raised as well.
    grid->addWidget(m_sidePicture, 0, 0, 8, 1);
    grid->addWidget(m_namePicture, 0, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(m_license, 1, 1, 1, 2);
    grid->addWidget(empty, 2, 1);
    grid->addWidget(m_versionCaption, 3, 1);
    grid->addWidget(m_version, 3, 2);
    grid->addWidget(m_deviceDetails, 4, 1, 1, 2);
    grid->addWidget(line, 5, 1, 1, 2);
    grid->addWidget(m_notice, 6, 1, 1, 2);
    grid->addLayout(box, 7, 2);
    box->setContentsMargins(9, 9, 9, 9);
    box->addItem(new tcHSpacerItem());
    box->addWidget(m_close);
    m_close->setMinimumWidth(75);

    // Clear of the side picture, in line with the texts of the boxes below.
    m_versionCaption->setContentsMargins(SideGap, 0, 0, 0);
    m_version->setText(QCoreApplication::applicationVersion());
    m_license->setReadOnly(true);
    m_license->setFocusPolicy(Qt::NoFocus);
    // The licence takes the height the other rows leave over in the fixed window.
    m_license->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_license->setAcceptRichText(true);
    // Accepting hides the dialog, which leads to setVisible(false) and so releases the pictures.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindow());
    for (QLabel* label : {m_notice, m_versionCaption, m_version})
        tcUtilsApplication::applyWidgetPalette(label, style->paletteLabel());
    tcUtilsApplication::applyWidgetPalette(m_license, style->paletteAboutText());
    // Starts from the label's own palette and changes the text colour alone, so the subtitle is
    // left out of the loop above.
    QPalette subtitle = m_subtitle->palette();
    subtitle.setColor(QPalette::WindowText, style->highlightColor());
    m_subtitle->setPalette(subtitle);
    tcUtilsStyleSheetWidget::set(m_close, style->styleSheetQPushButton());

    retranslate();
}

void tr4cDialogAbout::retranslate()
{
    setWindowTitle(tr("About"));
    m_versionCaption->setText(tr("Application Version:"));
    m_close->setText(tr("Close"));
    m_notice->setText(tr("Tarn-40 configuration software. All rights reserved."));
    //: The subtitle beside the application's name: what the program is for.
    m_subtitle->setText(tr("Configuration"));
    // Needs the new subtitle already set, as the font size is measured from its text.
    placeSubtitle();
    m_deviceDetails->retranslate();
}

// Tries 16 pixels and goes down one at a time until the text fits into 312 - 170 = 142 pixels. The
// last size tried is 10; it stays even if the text is still wider, and the label then cuts it.
void tr4cDialogAbout::placeSubtitle()
{
    // Right of the name, on its baseline, above the rule of the picture:
    // smaller where a language needs more room.
    constexpr int Left = 170;
    constexpr int Right = 312;
    constexpr int Baseline = 40;
    QFont font = m_subtitle->font();
    font.setFamily(QStringLiteral("DejaVu Sans"));
    int pixels = 16;
    for (; pixels > 9; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(m_subtitle->text()) <= Right - Left)
            break;
    }
    m_subtitle->setFont(font);
    const QFontMetrics metrics(font);
    m_subtitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Top alignment puts the baseline one ascent below the label's top: with an ascent of 15 the
    // top is at 25 and the text stands on 40.
    m_subtitle->setGeometry(Left, Baseline - metrics.ascent(), Right - Left, metrics.height());
}

// Looks for the full locale name, language and country: "de_AT" without a file of its own gets the
// English text, even if there is one for "de_DE".
QString tr4cDialogAbout::licensePath(const QString& rLocaleName)
{
    const QString path = QStringLiteral(":/licenses/license_%1.html").arg(rLocaleName);
    return QFile::exists(path) ? path : QStringLiteral(":/licenses/license_en_US.html");
}

// Loading comes before the base call and clearing after it, so the dialog is never on screen
// without its pictures. A repeated show of a visible dialog decodes nothing again.
void tr4cDialogAbout::setVisible(bool bVisible)
{
    // Set before the dialog lays itself out for showing. Read past the
    // pixmap cache, which would keep them after the dialog is closed.
    if (bVisible && !isVisible()) {
        m_sidePicture->setPixmap(
                QPixmap::fromImage(QImageReader(QStringLiteral(":/pixmaps/about/about_screen_side_graph.png")).read()));
        m_namePicture->setPixmap(
                QPixmap::fromImage(QImageReader(QStringLiteral(":/pixmaps/about/about_screen_app_name.png")).read()));
    }
    tcDialog::setVisible(bVisible);
    if (!bVisible) {
        m_sidePicture->clear();
        m_namePicture->clear();
    }
}

// The licence is set here and not in retranslate(), so it follows the language at the start of
// each run. It must come before the base call, which returns only once the dialog is closed.
int tr4cDialogAbout::exec()
{
    const QLocale locale = tr4cTrackerManagers::instance()->managerTranslatorBase()->locale();
    m_license->setSource(QUrl::fromLocalFile(licensePath(locale.name())));
    return tcDialog::exec();
}

} // namespace Vek
