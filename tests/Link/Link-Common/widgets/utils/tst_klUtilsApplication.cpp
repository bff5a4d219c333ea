/*
 * Checks how klUtilsApplication finds objects in the open windows and connects a pair of them, and
 * which type converters it registers. QtTest calls init() before a test function or data row and
 * cleanup() after it, so a case starts with two freshly built windows. The expected results hang
 * on m_first, the index of the window that topLevelWidgets() lists earlier, because both windows
 * hold matching objects. The connection test also swaps in a message handler that gathers warnings
 * in a file-level list, which has to be emptied before use.
 */
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"

#include <QAction>
#include <QLabel>
#include <QFrame>
#include <QPushButton>
#include <QtTest>

#include "common/converters/tcAbstractConverter.h"
#include "common/managers/tcTrackerConverter.h"

#include <memory>

using namespace Vek;

namespace {

QStringList s_warnings;

// Has to be a plain function, since qInstallMessageHandler() takes a function pointer without
// context; that is why the list sits at file level. Messages of other types are dropped.
void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        s_warnings.append(message);
}

// Counts warnings, not occurrences: a warning that holds the text twice still adds one.
int countOf(const QString& text)
{
    int count = 0;
    for (const QString& warning : s_warnings)
        count += warning.contains(text) ? 1 : 0;
    return count;
}

} // namespace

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
        // The button of window 0 keeps no name, so a lookup by this name can end only in window 1,
        // whichever window is listed first.
        m_buttons[1]->setObjectName(QStringLiteral("only in one"));
        const QWidgetList topLevels = QApplication::topLevelWidgets();
        m_first = topLevels.indexOf(m_windows[0].get()) < topLevels.indexOf(m_windows[1].get()) ? 0 : 1;
    }
    void cleanup()
    {
        // Deleting a window deletes its children too, so the raw pointers in the other arrays
        // dangle until init() fills them again.
        m_windows[0].reset();
        m_windows[1].reset();
    }

    void findsInTheFirstWindowFirst()
    {
        const int second = 1 - m_first;
        QCOMPARE(klUtilsApplication::findObject<QPushButton>(), m_buttons[m_first]);
        QCOMPARE(klUtilsApplication::findObject<QPushButton>(QStringLiteral("")), m_buttons[m_first]);
        QCOMPARE(klUtilsApplication::findObject<QAction>(QStringLiteral("MainMenuActionQuit")), m_actions[m_first]);
        // The windows are frames themselves, and they also contain frames (the inner one, and the
        // label, as QLabel derives from QFrame). The window must win over its own descendants.
        QCOMPARE(klUtilsApplication::findObject<QFrame>(), m_windows[m_first].get());
        // A name only the other window has leads there, at any depth.
        QCOMPARE(klUtilsApplication::findObject<QPushButton>(QStringLiteral("only in one")), m_buttons[1]);
        // With m_first 0 this asks for "deep1", a grandchild of window 1, so the search has to
        // pass the first window and go below direct children.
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

    // By class name the lookup finds what the typed one finds.
    void findsByClassName_data()
    {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QString>("name");
        QTest::newRow("any button") << QByteArray("QPushButton") << QString();
        QTest::newRow("named action") << QByteArray("QAction") << QStringLiteral("MainMenuActionQuit");
        QTest::newRow("base class: top level") << QByteArray("QFrame") << QString();
        QTest::newRow("deep, other window") << QByteArray("QLabel") << QStringLiteral("deep1");
        // Here both lookups return null, and the comparison holds because null equals null.
        QTest::newRow("none") << QByteArray("QAction") << QStringLiteral("MainMenuActionNone");
    }
    void findsByClassName()
    {
        QFETCH(QByteArray, className);
        QFETCH(QString, name);
        QObject* typed = nullptr;
        // The template needs its class at compile time, so the name is mapped by hand. The last
        // branch takes whatever is left as QLabel; a row with a further class needs a branch of
        // its own.
        if (className == "QPushButton")
            typed = klUtilsApplication::findObject<QPushButton>(name);
        else if (className == "QAction")
            typed = klUtilsApplication::findObject<QAction>(name);
        else if (className == "QFrame")
            typed = klUtilsApplication::findObject<QFrame>(name);
        else
            typed = klUtilsApplication::findObject<QLabel>(name);
        QCOMPARE(klUtilsApplication::findObject(className.constData(), name), typed);
    }

    // A missing end is warned of once and leaves nothing connected; with
    // both ends the signal reaches the slot.
    void connectObjects_data()
    {
        QTest::addColumn<bool>("sender");
        QTest::addColumn<bool>("receiver");
        QTest::addColumn<int>("noSender");
        QTest::addColumn<int>("noReceiver");
        QTest::newRow("both") << true << true << 0 << 0;
        QTest::newRow("no sender") << false << true << 1 << 0;
        QTest::newRow("no receiver") << true << false << 0 << 1;
        // Both warnings are expected, so a missing sender must not end the call before the
        // receiver is looked up.
        QTest::newRow("neither") << false << false << 1 << 1;
    }
    void connectObjects()
    {
        QFETCH(bool, sender);
        QFETCH(bool, receiver);
        QFETCH(int, noSender);
        QFETCH(int, noReceiver);
        const QString actionName = sender ? QStringLiteral("MainMenuActionQuit") : QStringLiteral("MainMenuActionNone");
        // init() creates no spin box, so this class name finds no receiver.
        const char* receiverClass = receiver ? "QPushButton" : "QSpinBox";
        // The list outlives a data row; without this, warnings of the row before would be counted
        // again.
        s_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        const bool made = klUtilsApplication::connectObjects(actionName, SIGNAL(triggered(bool)), receiverClass,
                                                             SLOT(hide()));
        // Restored before the first comparison, because a failing QCOMPARE returns from the
        // function and would leave collect() installed.
        qInstallMessageHandler(previous);
        QCOMPARE(made, sender && receiver);
        QCOMPARE(countOf(QStringLiteral("no sender for receiver:")), noSender);
        QCOMPARE(countOf(QStringLiteral("no receiver for sender:")), noReceiver);
        // Rules out warnings with any other text: for "neither" the total must be 1 + 1 = 2.
        QCOMPARE(s_warnings.size(), noSender + noReceiver);

        // isVisible() is true only if the parents are shown as well, so the window has to be up
        // before the button can tell whether hide() ran.
        m_windows[m_first]->show();
        QVERIFY(m_buttons[m_first]->isVisible());
        m_actions[m_first]->trigger();
        QCOMPARE(m_buttons[m_first]->isVisible(), !(sender && receiver));
    }

    // All forty type names of the settings and data files resolve.
    void converters()
    {
        klUtilsApplication::registerConverters();
        const QStringList names{
            "bool", "double", "float", "int", "QBrush", "QByteArray", "QColor", "QDate", "QFont", "QGradient",
            "QGradientStop", "QGradientStops", "QGradient::Spread", "QGradient::Type", "QHostAddress", "QImage",
            "qint64", "QList<uint>", "QLocale", "QLocale::Country", "QLocale::Language", "qlonglong", "QPen",
            "QPointF", "QRectF", "QSize", "QSizeF", "QString", "QStringList", "Qt::BrushStyle", "Qt::PenCapStyle",
            "Qt::PenJoinStyle", "Qt::PenStyle", "Qt::SortOrder", "QUrl", "QVector3D", "uint", "Vek::tcMacAddress",
            "Vek::klTypes::DeviceStatus", "Vek::klTypes::NetworkType"};
        // Guards the list itself, so that the count compared at the end stands for the same forty
        // names.
        QCOMPARE(names.size(), 40);
        for (const QString& name : names) {
            const tcAbstractConverter* converter = tcTrackerConverter::instance()->find(name);
            QVERIFY2(converter, qPrintable(name));
            // Aliases need entries of their own: qint64 and qlonglong are one C++ type, yet each
            // name must lead to a converter that reports that very name.
            QCOMPARE(converter->typeName(), name);
        }
        // With the names above all found, an equal total means that nothing beyond them is
        // registered.
        QCOMPARE(tcTrackerConverter::instance()->typeNames().size(), 40);
    }

    void nothingWithoutWindows()
    {
        // QtTest calls cleanup() once more afterwards, which does no harm, as resetting an empty
        // unique_ptr does nothing.
        cleanup();
        QVERIFY(!klUtilsApplication::findObject<QPushButton>());
    }

private:
    // Owns the windows, and through Qt's parent relation everything the raw pointers below refer
    // to.
    std::unique_ptr<QFrame> m_windows[2];
    QPushButton* m_buttons[2] = {};
    QLabel* m_labels[2] = {};
    QFrame* m_inner[2] = {};
    QAction* m_actions[2] = {};
    int m_first = 0;
};

QTEST_MAIN(tst_klUtilsApplication)
#include "tst_klUtilsApplication.moc"
