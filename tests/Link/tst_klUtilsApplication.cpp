#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"

#include <QAction>
#include <QLabel>
#include <QFrame>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Vek;

// The object lookup over two top-level windows.
class tst_klUtilsApplication : public QObject
{
    Q_OBJECT
private slots:
    // Two windows alike; which one is first is up to topLevelWidgets().
    void init()
    {
        for (int i = 0; i < 2; ++i) {
            m_windows[i].reset(new QFrame);
            m_windows[i]->setObjectName(QStringLiteral("window%1").arg(i));
            m_buttons[i] = new QPushButton(m_windows[i].get());
            auto* nested = new QWidget(m_windows[i].get());
            m_labels[i] = new QLabel(nested);
            m_labels[i]->setObjectName(QStringLiteral("deep%1").arg(i));
            // Not a window of its own, unlike a QMainWindow or QDialog would be.
            m_inner[i] = new QFrame(nested);
            m_inner[i]->setObjectName(QStringLiteral("inner"));
            m_actions[i] = new QAction(m_windows[i].get());
            m_actions[i]->setObjectName(QStringLiteral("MainMenuActionQuit"));
        }
        m_buttons[1]->setObjectName(QStringLiteral("only in one"));
        const QWidgetList topLevels = QApplication::topLevelWidgets();
        m_first = topLevels.indexOf(m_windows[0].get()) < topLevels.indexOf(m_windows[1].get()) ? 0 : 1;
    }
    void cleanup()
    {
        m_windows[0].reset();
        m_windows[1].reset();
    }

    void findsInTheFirstWindowFirst()
    {
        const int second = 1 - m_first;
        QCOMPARE(klUtilsApplication::findObject<QPushButton>(), m_buttons[m_first]);
        QCOMPARE(klUtilsApplication::findObject<QPushButton>(QStringLiteral("")), m_buttons[m_first]);
        QCOMPARE(klUtilsApplication::findObject<QAction>(QStringLiteral("MainMenuActionQuit")), m_actions[m_first]);
        QCOMPARE(klUtilsApplication::findObject<QFrame>(), m_windows[m_first].get());
        // A name only the other window has leads there, at any depth.
        QCOMPARE(klUtilsApplication::findObject<QPushButton>(QStringLiteral("only in one")), m_buttons[1]);
        QCOMPARE(klUtilsApplication::findObject<QLabel>(QStringLiteral("deep%1").arg(second)), m_labels[second]);
        QVERIFY(!klUtilsApplication::findObject<QAction>(QStringLiteral("MainMenuActionNone")));
    }

    void topLevelItself()
    {
        // A top-level window of the class is taken by its name.
        QCOMPARE(klUtilsApplication::findObject<QFrame>(QStringLiteral("window1")), m_windows[1].get());
        // One of another name is skipped and its descendants still searched.
        QCOMPARE(klUtilsApplication::findObject<QFrame>(QStringLiteral("inner")), m_inner[m_first]);
        QVERIFY(!klUtilsApplication::findObject<QFrame>(QStringLiteral("third")));
    }

    void nothingWithoutWindows()
    {
        cleanup();
        QVERIFY(!klUtilsApplication::findObject<QPushButton>());
    }

private:
    std::unique_ptr<QFrame> m_windows[2];
    QPushButton* m_buttons[2] = {};
    QLabel* m_labels[2] = {};
    QFrame* m_inner[2] = {};
    QAction* m_actions[2] = {};
    int m_first = 0;
};

QTEST_MAIN(tst_klUtilsApplication)
#include "tst_klUtilsApplication.moc"
