/*
 * Checks how a model resolves text paths to tree nodes and how a key-filtered observer turns node
 * changes into signals. A small fixed tree is built in memory, and the path rows are looked up in
 * it by comparing Id values, with an empty Id standing for "not found". The observer test needs no
 * model: it attaches two observers to a single node and counts their signals after each group of
 * changes.
 */
#include "common/models/tcAbstractModelData.h"
#include "common/models/tcData.h"
#include "common/observers/tcObserverDataSignal.h"

#include <QtTest>

using namespace Vek;

namespace {

// root: a (with b x3 and a nested a), a (second), c
class Model : public tcAbstractModelData
{
public:
    explicit Model(bool withRoot)
    {
        // Without a root, m_tree stays empty and setRoot is not called, which is the state
        // findDataWithoutRoot examines.
        if (!withRoot)
            return;
        m_tree.reset(new tcData(QStringLiteral("Root")));
        tcData a(QStringLiteral("a"));
        for (int i = 0; i < 3; ++i) {
            tcData b(QStringLiteral("b"));
            b.setValue(QStringLiteral("Id"), QStringLiteral("b%1").arg(i));
            a.appendChild(b);
        }
        a.setValue(QStringLiteral("Id"), QStringLiteral("a0"));
        m_tree->appendChild(a);
        tcData second(QStringLiteral("a"));
        second.setValue(QStringLiteral("Id"), QStringLiteral("a1"));
        m_tree->appendChild(second);
        m_tree->setValue(QStringLiteral("Id"), QStringLiteral("root"));
        // The model is handed a plain pointer, while m_tree goes on owning the tree.
        setRoot(m_tree.get());
    }

private:
    std::unique_ptr<tcData> m_tree;
};

} // namespace

class tst_tcAbstractModelData : public QObject
{
    Q_OBJECT
private slots:
    void findDataResolvesPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("id");
        QTest::newRow("empty path is the root") << "" << "root";
        QTest::newRow("first child by name") << "a" << "a0";
        QTest::newRow("child by index") << "a:1" << "a1";
        // An absent index means 0, so this goes to the first "a" and then to its third "b", whose
        // Id is "b2".
        QTest::newRow("nested index") << "a/b:2" << "b2";
        QTest::newRow("nested index past the end") << "a/b:3" << "";
        // Text that is not a number falls back to index 0, whereas the negative index in the next
        // row finds nothing.
        QTest::newRow("index that is no number counts as 0") << "a:x" << "a0";
        QTest::newRow("negative index") << "a:-1" << "";
        QTest::newRow("two colons") << "a:0:1" << "";
        QTest::newRow("leading slash") << "/a" << "";
        QTest::newRow("trailing slash") << "a/" << "";
        QTest::newRow("double slash") << "a//b" << "";
        QTest::newRow("empty name before colon") << ":0" << "";
        QTest::newRow("unknown name") << "z" << "";
        QTest::newRow("below a missing node") << "a:1/b" << "";
    }
    void findDataResolvesPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, id);
        const Model model(true);
        const tcData* node = model.findData(path);
        // Each node in the tree has an Id, so the null string used for a missing node can't be
        // confused with a found one. QString compares null and empty as equal, which lets the rows
        // write "".
        QCOMPARE(node ? node->value(QStringLiteral("Id")).toString() : QString(), id);
    }

    void findDataWithoutRoot()
    {
        const Model model(false);
        QVERIFY(!model.root());
        QVERIFY(!model.findData(QString()));
        QVERIFY(!model.findData(QStringLiteral("a")));
    }

    void signalObserverFiltersKeys()
    {
        tcData node(QStringLiteral("n"));
        // No keys are given here, so this observer stays quiet through the changes below until
        // setKeys is called.
        tcObserverDataSignal silent(nullptr);
        tcObserverDataSignal observer({QStringLiteral("Name"), QStringLiteral("Speed")}, nullptr);
        node.addObserver(&silent);
        node.addObserver(&observer);
        QSignalSpy spy(&observer, &tcObserverDataSignal::signalNotify);
        QSignalSpy silentSpy(&silent, &tcObserverDataSignal::signalNotify);

        node.setValue(QStringLiteral("Speed"), 1);
        node.setValue(QStringLiteral("speed"), 1);
        node.setValue(QStringLiteral("Other"), 1);
        // Of the three changes just one counts: "speed" differs from the key in case, and "Other"
        // is not among the keys.
        QCOMPARE(spy.count(), 1);
        // For an appended child, the child's name is what is matched against the keys.
        node.appendChild(tcData(QStringLiteral("Name")));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(silentSpy.count(), 0);

        // New keys take effect on an observer that is already attached. The value then goes from 1
        // to 2, so it is a real change.
        silent.setKeys({QStringLiteral("Other")});
        node.setValue(QStringLiteral("Other"), 2);
        QCOMPARE(silentSpy.count(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_tcAbstractModelData)
#include "tst_tcAbstractModelData.moc"
