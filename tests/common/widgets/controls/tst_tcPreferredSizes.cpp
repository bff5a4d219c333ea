// The widgets that turn design sizes into preferred sizes and keep texts
// from outside in their room: the cut label, the preferred width, the
// scroll area and the status bar's width.

#include "common/widgets/controls/tcLabelElided.h"
#include "common/widgets/controls/tcScrollArea.h"
#include "common/widgets/controls/tcWidthPreferred.h"
#include "common/widgets/utils/tcFilterStatusBarWidth.h"
#include "common/widgets/utils/tcUtilsElide.h"

#include "tests/vekTestWait.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>

using namespace Vek;

class tst_tcPreferredSizes : public QObject
{
    Q_OBJECT
private slots:
    // The whole text stays text(); what is drawn fits the width, with "…"
    // only where it is cut.
    void labelElided_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cut");
        QTest::newRow("room for all") << 3000 << false;
        QTest::newRow("narrow") << 60 << true;
        QTest::newRow("no room") << 0 << true;
    }
    void labelElided()
    {
        QFETCH(int, width);
        QFETCH(bool, cut);
        const QString name = QString(64, QLatin1Char('W'));
        QWidget parent;
        tcLabelElided label(&parent);
        label.setText(name);
        label.resize(width, 20);
        QCOMPARE(label.text(), name);
        QCOMPARE(label.shownText() != name, cut);
        QVERIFY(label.fontMetrics().horizontalAdvance(label.shownText()) <= qMax(0, label.contentsRect().width()));
        if (cut && width > 0)
            QVERIFY(label.shownText().endsWith(QChar(0x2026)));
        // A device's name never widens its window.
        QCOMPARE(label.minimumSizeHint().width(), 0);
        QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
        QCOMPARE(label.textFormat(), Qt::PlainText);
    }

    // The design width where the text is shorter, the text's where longer;
    // never narrower than the text.
    void widthPreferred_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "Name:";
        QTest::newRow("longer than the design") << "Wersja oprogramowania układowego:";
    }
    void widthPreferred()
    {
        QFETCH(QString, text);
        QWidget parent;
        tcWidthPreferred<QLabel> label(120, &parent);
        label.setText(text);
        const int textWidth = label.QLabel::sizeHint().width();
        QCOMPARE(label.sizeHint().width(), qMax(120, textWidth));
        QCOMPARE(label.minimumSizeHint().width(), label.QLabel::minimumSizeHint().width());
        QVERIFY(label.minimumSizeHint().width() <= textWidth);

        // A tool button takes its minimum from sizeHint(): the text's here.
        tcWidthPreferred<QPushButton> button(140, &parent);
        button.setText(text);
        QCOMPARE(button.sizeHint().width(), qMax(140, button.QPushButton::sizeHint().width()));
        QVERIFY(button.minimumSizeHint().width() <= button.QPushButton::sizeHint().width());
    }

    // The page's own size is the preferred one; below it the area scrolls,
    // and it paints no background over the window's.
    void scrollArea()
    {
        QWidget window;
        auto* page = new QWidget;
        page->setMinimumSize(900, 700);
        auto* scroll = new tcScrollArea(page, &window);
        QVERIFY(!page->autoFillBackground());
        QVERIFY(!scroll->viewport()->autoFillBackground());
        QCOMPARE(scroll->sizeHint(), QSize(900, 700));
        QVERIFY(scroll->minimumSizeHint().width() < 200 && scroll->minimumSizeHint().height() < 200);
        scroll->setPreferredHeight(800);
        QCOMPARE(scroll->sizeHint(), QSize(900, 800));

        scroll->resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(page->size(), QSize(900, 700));
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
    }

    // A main window whose page scrolls is never narrower than its status
    // bar's widgets, also after they grow.
    void statusBarWidth()
    {
        QMainWindow window;
        auto* page = new QWidget;
        page->setMinimumSize(2000, 1000);
        window.setCentralWidget(new tcScrollArea(page, &window));
        auto* content = new QWidget;
        auto* layout = new QHBoxLayout(content);
        auto* button = new QPushButton(QStringLiteral("Preset"), content);
        button->setMinimumWidth(300);
        layout->addWidget(button);
        window.statusBar()->addPermanentWidget(content);
        tcFilterStatusBarWidth::install(window.statusBar());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(1, 1);
        VEK_TRY_VERIFY(window.width() >= 300);
        QVERIFY(window.width() < 2000);
        button->setMinimumWidth(600);
        window.resize(1, 1);
        VEK_TRY_VERIFY(window.width() >= 600);
    }

    // A button's text cut to its contents rectangle; an '&' stays text.
    void elideButton()
    {
        QWidget parent;
        QPushButton button(&parent);
        button.setFixedSize(150, 30);
        const QString cut = tcUtilsElide::buttonText(&button, QString(32, QLatin1Char('W')));
        QVERIFY(cut.endsWith(QChar(0x2026)));
        QVERIFY(button.fontMetrics().horizontalAdvance(cut) < 150);
        QCOMPARE(tcUtilsElide::buttonText(&button, QStringLiteral("A&B")), QStringLiteral("A&&B"));
    }
};

QTEST_MAIN(tst_tcPreferredSizes)
#include "tst_tcPreferredSizes.moc"
