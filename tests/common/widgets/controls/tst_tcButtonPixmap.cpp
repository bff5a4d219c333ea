#include "common/widgets/controls/tcButtonPixmap.h"
#include "common/widgets/controls/tcHLineWidget.h"
#include "common/widgets/controls/tcHSpacerItem.h"
#include "common/widgets/controls/tcVLineWidget.h"
#include "common/widgets/controls/tcVSpacerItem.h"

#include <QBoxLayout>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Vek;

namespace {

QPixmap filled(const QSize& size, const QColor& colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// What the button paints itself, on a transparent canvas larger than the
// button, so that anything painted outside would show.
QImage paint(tcButtonPixmap& button)
{
    QImage canvas(button.width() * 2, button.height() * 2, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    button.render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
    return canvas;
}

} // namespace

class tst_tcButtonPixmap : public QObject
{
    Q_OBJECT
private slots:
    // The picture of the current state at the top-left, unscaled and
    // clipped to the button; nothing else.
    void paintsOnlyItsPicture_data()
    {
        QTest::addColumn<QSize>("normal");    // invalid: not set
        QTest::addColumn<QSize>("active");    // invalid: not set
        QTest::addColumn<bool>("activeState");
        QTest::addColumn<QColor>("at5");      // pixel (5, 5)
        QTest::addColumn<QColor>("at15");     // pixel (15, 15)
        const QColor none(Qt::transparent);
        QTest::newRow("no pictures") << QSize() << QSize() << false << none << none;
        QTest::newRow("no pictures, active") << QSize() << QSize() << true << none << none;
        QTest::newRow("normal, smaller") << QSize(10, 10) << QSize() << false << QColor(Qt::red) << none;
        QTest::newRow("active without its picture") << QSize(10, 10) << QSize() << true << none << none;
        QTest::newRow("active") << QSize(10, 10) << QSize(20, 20) << true << QColor(Qt::blue) << QColor(Qt::blue);
        QTest::newRow("normal, larger: clipped") << QSize(60, 60) << QSize() << false << QColor(Qt::red) << QColor(Qt::red);
    }
    void paintsOnlyItsPicture()
    {
        QFETCH(QSize, normal);
        QFETCH(QSize, active);
        QFETCH(bool, activeState);
        QFETCH(QColor, at5);
        QFETCH(QColor, at15);
        tcButtonPixmap button(nullptr);
        button.resize(20, 20);
        button.setText(QStringLiteral("never drawn"));
        if (normal.isValid())
            button.setPixmap(filled(normal, Qt::red));
        if (active.isValid())
            button.setPixmapActive(filled(active, Qt::blue));
        button.setActive(activeState);

        const QImage image = paint(button);
        QCOMPARE(QColor::fromRgba(image.pixel(5, 5)), at5);
        QCOMPARE(QColor::fromRgba(image.pixel(15, 15)), at15);
        // Nothing beyond the button's own area.
        QCOMPARE(qAlpha(image.pixel(25, 25)), 0);
        QCOMPARE(qAlpha(image.pixel(25, 5)), 0);
        QCOMPARE(qAlpha(image.pixel(5, 25)), 0);
    }

    // Pictures given by file: each decoded by the paint that shows it, held
    // while its state lasts; a pixmap given as such stays.
    void picturesByFile_data()
    {
        QTest::addColumn<bool>("normalByFile");
        QTest::addColumn<bool>("activeByFile");
        QTest::addColumn<QList<int>>("held"); // before a paint, after it; normal, active, normal again
        QTest::newRow("both by file") << true << true << QList<int>{0, 1, 0, 1, 0, 1};
        QTest::newRow("normal by file") << true << false << QList<int>{1, 2, 1, 1, 1, 2};
        QTest::newRow("active by file") << false << true << QList<int>{1, 1, 1, 2, 1, 1};
    }
    void picturesByFile()
    {
        QFETCH(bool, normalByFile);
        QFETCH(bool, activeByFile);
        QFETCH(QList<int>, held);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString red = folder.filePath(QStringLiteral("red.png"));
        const QString blue = folder.filePath(QStringLiteral("blue.png"));
        QVERIFY(filled(QSize(20, 20), Qt::red).save(red));
        QVERIFY(filled(QSize(20, 20), Qt::blue).save(blue));

        tcButtonPixmap button(nullptr);
        button.resize(20, 20);
        if (normalByFile)
            button.setPicture(red);
        else
            button.setPixmap(filled(QSize(20, 20), Qt::red));
        if (activeByFile)
            button.setPictureActive(blue);
        else
            button.setPixmapActive(filled(QSize(20, 20), Qt::blue));

        QList<int> counts;
        for (bool active : {false, true, false}) {
            button.setActive(active);
            counts << button.heldPictureCount();
            QCOMPARE(QColor::fromRgba(paint(button).pixel(10, 10)), QColor(active ? Qt::blue : Qt::red));
            counts << button.heldPictureCount();
        }
        QCOMPARE(counts, held);
    }

    // A click is a QAbstractButton click.
    void clicks()
    {
        tcButtonPixmap button(nullptr);
        button.resize(20, 20);
        button.setPixmap(filled(QSize(20, 20), Qt::red));
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
    }

    void lines()
    {
        tcHLineWidget horizontal(nullptr);
        tcVLineWidget vertical(nullptr);
        QCOMPARE(horizontal.frameStyle(), 52);
        QCOMPARE(vertical.frameStyle(), 53);
    }

    // Fixed gaps take their size and never grow; the stretches take all the
    // spare room in their direction and none in the other.
    void spacers_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("fixed"); // -1: the stretch
        QTest::addColumn<QSize>("expected");
        QTest::newRow("horizontal 0") << true << 0 << QSize(0, 0);
        QTest::newRow("horizontal 400") << true << 400 << QSize(400, 0);
        QTest::newRow("horizontal stretch") << true << -1 << QSize(500, 0);
        QTest::newRow("vertical 0") << false << 0 << QSize(0, 0);
        QTest::newRow("vertical 12") << false << 12 << QSize(0, 12);
        QTest::newRow("vertical stretch") << false << -1 << QSize(0, 500);
    }
    void spacers()
    {
        QFETCH(bool, horizontal);
        QFETCH(int, fixed);
        QFETCH(QSize, expected);
        QSpacerItem* item = nullptr;
        if (horizontal)
            item = fixed < 0 ? new tcHSpacerItem() : new tcHSpacerItem(fixed);
        else
            item = fixed < 0 ? new tcVSpacerItem() : new tcVSpacerItem(fixed);

        QWidget host;
        auto* layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, &host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addItem(item); // owned by the layout
        host.resize(500, 500);
        layout->activate();
        layout->setGeometry(QRect(0, 0, 500, 500));
        const QSize size = item->geometry().size();
        // The gap's own direction is what it fixes; across it a layout
        // gives a box its full breadth, which the gap ignores.
        if (horizontal) {
            QCOMPARE(size.width(), expected.width());
            QCOMPARE(item->sizeHint().height(), 0);
            QCOMPARE(bool(item->expandingDirections() & Qt::Vertical), false);
        } else {
            QCOMPARE(size.height(), expected.height());
            QCOMPARE(item->sizeHint().width(), 0);
            QCOMPARE(bool(item->expandingDirections() & Qt::Horizontal), false);
        }
    }
};

QTEST_MAIN(tst_tcButtonPixmap)
#include "tst_tcButtonPixmap.moc"
