/*
 * Exercises a labelled combo box of six frame formats without showing a window. Two helpers read
 * the control back from outside: the texts from the combo box, the values from column 1 of its
 * model. A format's value equals its row, 0 to 5, and the tests lean on that when they use one
 * number as value, row and index into the text table. The spies are created after the control has
 * its starting format, so they count what the step under test emits.
 */
#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxVariantList.h"
#include "Tarn-Common/widgets/controls/tr4cControlFrameFormat.h"
#include "common/widgets/models/tcModelTableVariantList.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include <QLabel>
#include <QStandardPaths>
#include <QtTest>

using namespace Vek;

namespace {

// These texts serve twice: as the expected English rows and as the keys looked up in the
// translation. Their order is that of the rows, so s_formats[4] is the text for value 4, "16:9
// Anamorphic".
const char* const s_formats[] = {"4:3 Zoom",  "4:3 Anamorphic",  "4:3 Letter box",
                                 "16:9 Zoom", "16:9 Anamorphic", "16:9 Letter box"};

QStringList rowTexts(const tr4cControlFrameFormat& rControl)
{
    QStringList texts;
    for (int i = 0; i < rControl.comboBox()->count(); ++i)
        texts << rControl.comboBox()->itemText(i);
    return texts;
}

QList<int> rowValues(const tr4cControlFrameFormat& rControl)
{
    QList<int> values;
    for (int i = 0; i < rControl.model()->rowCount(); ++i)
        values << tr4cTypes::fromVariant<tr4cTypes::FrameFormat>(rControl.model()->row(i).value(1));
    return values;
}

} // namespace

// The frame-format choice: its rows, its value set by the host without a
// signal, and the value kept through a change of language.
class tst_tr4cControlFrameFormat : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at separate test locations, so paths taken from it
        // during the run are not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        tr4cUtilsApplication::registerConverters();
    }

    void sixRowsInOrder()
    {
        tr4cControlFrameFormat control;
        QCOMPARE(control.label()->text(), QStringLiteral("Frame format:"));
        QStringList expected;
        for (const char* text : s_formats)
            expected << QLatin1String(text);
        QCOMPARE(rowTexts(control), expected);
        QCOMPARE(rowValues(control), (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(control.label()->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(control.comboBox()->styleSheet(), m_style.style()->styleSheetQComboBox());
        // Two empty style sheets would also be equal, so the comparison above proves something
        // only together with this check.
        QVERIFY(!control.comboBox()->styleSheet().isEmpty());
    }

    void setFrameFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("row");
        QTest::newRow("4:3 zoom, row 0") << 0 << 0;
        QTest::newRow("16:9 letter box, row 5") << 5 << 5;
        QTest::newRow("value 42: unchanged") << 42 << 2;
        QTest::newRow("value -1: unchanged") << -1 << 2;
    }
    void setFrameFormat()
    {
        QFETCH(int, format);
        QFETCH(int, row);
        tr4cControlFrameFormat control;
        // The start is row 2, which no data row asks for: 0 and 5 must move away from it, while 42
        // and -1 match no row and must leave it at 2.
        control.setFrameFormat(tr4cTypes::FrameFormat_43_LetterBox);
        QSignalSpy index(control.comboBox(), QOverload<int>::of(&QComboBox::currentIndexChanged));
        QSignalSpy value(control.comboBox(), &tcComboBoxVariantList::signalValueChanged);
        control.setFrameFormat(tr4cTypes::FrameFormat(format));
        QCOMPARE(control.comboBox()->currentIndex(), row);
        QCOMPARE(int(control.frameFormat()), row);
        QCOMPARE(index.count(), 0);
        QCOMPARE(value.count(), 0);
    }

    // The list is rebuilt in the new language and still shows the frame's
    // format, without a signal; and again after switching back.
    void keepsTheFormatThroughALanguageSwitch_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("4:3 zoom") << 0;
        QTest::newRow("4:3 letter box") << 2;
        QTest::newRow("16:9 anamorphic") << 4;
        QTest::newRow("16:9 letter box") << 5;
    }
    void keepsTheFormatThroughALanguageSwitch()
    {
        QFETCH(int, format);
        tr40ManagerTranslator translator(nullptr);
        translator.setFilePrefixes({QStringLiteral("Tarn40")});
        // English is set before the control is built, so its first texts are English and the later
        // switch is a real change.
        translator.setLanguage(QLocale::English, QLocale::UnitedStates);
        tr4cControlFrameFormat control;
        control.setFrameFormat(tr4cTypes::FrameFormat(format));
        QSignalSpy index(control.comboBox(), QOverload<int>::of(&QComboBox::currentIndexChanged));
        QSignalSpy value(control.comboBox(), &tcComboBoxVariantList::signalValueChanged);

        translator.setLanguage(QLocale::Japanese, QLocale::Japan);
        control.retranslate();
        QStringList expected;
        for (const char* text : s_formats)
            expected << QCoreApplication::translate("Vek::tr4cControlFrameFormat", text);
        // translate() returns the key itself when it finds no translation, so without this check a
        // missing Japanese catalogue would let the row comparison pass on English texts.
        QVERIFY(expected.first() != QLatin1String(s_formats[0]));
        QCOMPARE(rowTexts(control), expected);
        QCOMPARE(rowValues(control), (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(control.comboBox()->currentIndex(), format);
        QCOMPARE(control.comboBox()->currentText(), expected.at(format));
        QCOMPARE(int(control.frameFormat()), format);

        translator.setLanguage(QLocale::English, QLocale::UnitedStates);
        control.retranslate();
        QCOMPARE(control.comboBox()->currentText(), QLatin1String(s_formats[format]));
        // The counts are read once at the end, so they cover both rebuilds and the selection
        // restored after each.
        QCOMPARE(index.count(), 0);
        QCOMPARE(value.count(), 0);
    }

private:
    tr4cTestStyle m_style;
};

QTEST_MAIN(tst_tr4cControlFrameFormat)
#include "tst_tr4cControlFrameFormat.moc"
