/*
 * Checks the registry that maps a type name to a converter. registerConverter() takes a pointer
 * and files it under the name the converter's typeName() returns; find() gives that same pointer
 * back for exactly this name, and null otherwise. Entries outlast the case that made them, so the
 * stub converters are members of the test object and not locals.
 */
#include "common/converters/tcAbstractConverter.h"
#include "common/managers/tcTrackerConverter.h"

#include <QtTest>

using namespace Vek;

namespace {

// A converter whose key is chosen by the test; the tag tells instances apart.
class NamedConverter : public tcAbstractConverter
{
public:
    NamedConverter(const QString& typeName, const QString& tag) : m_typeName(typeName), m_tag(tag) {}
    QString toString(const QVariant&) const override { return m_tag; }
    QVariant fromString(const QString& text) const override { return text; }
    QString typeName() const override { return m_typeName; }

private:
    QString m_typeName;
    QString m_tag;
};

} // namespace

// The registry is process-wide, so every case uses type names of its own.
class tst_tcTrackerConverter : public QObject
{
    Q_OBJECT
private slots:
    void lookupIsExactAndCaseSensitive_data()
    {
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<bool>("found");
        QTest::newRow("exact name") << "Test::Bool" << true;
        QTest::newRow("lower case") << "test::bool" << false;
        QTest::newRow("upper case") << "TEST::BOOL" << false;
        QTest::newRow("trailing space") << "Test::Bool " << false;
        QTest::newRow("leading space") << " Test::Bool" << false;
        QTest::newRow("prefix only") << "Test::Boo" << false;
        // An empty name is an ordinary miss and gives null, like the near misses above.
        QTest::newRow("empty name") << "" << false;
    }
    void lookupIsExactAndCaseSensitive()
    {
        QFETCH(QString, typeName);
        QFETCH(bool, found);
        tcTrackerConverter* tracker = tcTrackerConverter::instance();
        // Runs once per data row, so the same pointer is registered again and again under one
        // name, which must leave the lookup unchanged.
        tracker->registerConverter(&m_bool);
        QCOMPARE(tracker->find(typeName), found ? &m_bool : nullptr);
    }

    void sameTypeNameReplacesEarlierConverter()
    {
        tcTrackerConverter* tracker = tcTrackerConverter::instance();
        tracker->registerConverter(&m_first);
        // Registered between the two that share a name, to show that the replacement touches its
        // own name and leaves other entries alone.
        tracker->registerConverter(&m_other);
        tracker->registerConverter(&m_second);
        QCOMPARE(tracker->find(QStringLiteral("Test::Point")), &m_second);
        // Asking the found converter for its tag shows that the call really reaches the later
        // instance.
        QCOMPARE(tracker->find(QStringLiteral("Test::Point"))->toString(QVariant()), QStringLiteral("second"));
        QCOMPARE(tracker->find(QStringLiteral("Test::Other")), &m_other);
        // The replaced converter is not owned and still works.
        QCOMPARE(m_first.toString(QVariant()), QStringLiteral("first"));
    }

    void nullConverterIsIgnored()
    {
        tcTrackerConverter* tracker = tcTrackerConverter::instance();
        tracker->registerConverter(&m_kept);
        // A null pointer has no typeName() to ask for, so it must be turned away before a key is
        // formed. The entry made just before has to survive this.
        tracker->registerConverter(nullptr);
        QCOMPARE(tracker->find(QStringLiteral("Test::Kept")), &m_kept);
        QCOMPARE(tracker->find(QString()), nullptr);
    }

private:
    NamedConverter m_bool{QStringLiteral("Test::Bool"), QStringLiteral("bool")};
    NamedConverter m_first{QStringLiteral("Test::Point"), QStringLiteral("first")};
    // Shares its type name with m_first on purpose; the tag is the only difference in content.
    NamedConverter m_second{QStringLiteral("Test::Point"), QStringLiteral("second")};
    NamedConverter m_other{QStringLiteral("Test::Other"), QStringLiteral("other")};
    NamedConverter m_kept{QStringLiteral("Test::Kept"), QStringLiteral("kept")};
};

QTEST_GUILESS_MAIN(tst_tcTrackerConverter)
#include "tst_tcTrackerConverter.moc"
