#include "common/widgets/managers/tcTrackerGui.h"

#include <QWidget>
#include <QtTest>

using namespace Vek;

class tst_tcTrackerGui : public QObject
{
    Q_OBJECT
private slots:
    void holdsTheRootWidget()
    {
        tcTrackerGui* tracker = tcTrackerGui::instance();
        QCOMPARE(tracker->widget(), nullptr);

        QWidget first;
        QWidget second;
        QCOMPARE(tracker->setWidget(&first), &first);
        QCOMPARE(tracker->widget(), &first);
        QCOMPARE(tracker->setWidget(&second), &second);
        QCOMPARE(tracker->widget(), &second);
        QCOMPARE(tracker->setWidget(nullptr), nullptr);
        QCOMPARE(tracker->widget(), nullptr);
    }

    // Message boxes fall back to this widget as their parent, so a closed
    // and deleted main window must not be handed out.
    void deletedWidgetIsNotHandedOut()
    {
        tcTrackerGui* tracker = tcTrackerGui::instance();
        auto* window = new QWidget;
        tracker->setWidget(window);
        delete window;
        QCOMPARE(tracker->widget(), nullptr);
    }
};

QTEST_MAIN(tst_tcTrackerGui)
#include "tst_tcTrackerGui.moc"
