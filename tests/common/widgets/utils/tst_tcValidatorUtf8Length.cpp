#include "common/widgets/utils/tcValidatorUtf8Length.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

using namespace Vek;

namespace {

QString emoji()
{
    return QString::fromUcs4(U"\U0001F600");
}

// A family of three: one character of five code points and 18 bytes.
QString family()
{
    return QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");
}

} // namespace

// The field keeps what the device keeps: whole characters within a byte
// count, cut where the text was put in.
class tst_tcValidatorUtf8Length : public QObject
{
    Q_OBJECT
private slots:
    // What fits of a text: never half a character.
    void cut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("characters");
        QTest::addColumn<QString>("kept");
        QTest::newRow("ASCII at the limit") << "abcde" << 5 << 0 << "abcde";
        QTest::newRow("ASCII one over") << "abcdef" << 5 << 0 << "abcde";
        QTest::newRow("2-byte character that would be split") << "ab\u0105" << 3 << 0 << "ab";
        QTest::newRow("3-byte character that would be split") << "a\u65e5\u672c" << 6 << 0 << "a\u65e5";
        QTest::newRow("emoji that would be split") << "a" + emoji() + emoji() << 8 << 0 << "a" + emoji();
        QTest::newRow("emoji counts as one character") << emoji().repeated(3) << 63 << 2 << emoji().repeated(2);
        QTest::newRow("character limit before bytes") << "abcdefgh" << 63 << 4 << "abcd";
        QTest::newRow("accent stays with its letter") << "abe\u0301" << 4 << 0 << "ab";
        QTest::newRow("joined emoji whole or not at all") << "a" + family() << 18 << 0 << "a";
        QTest::newRow("empty") << "" << 0 << 0 << "";
    }
    void cut()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QFETCH(int, characters);
        QFETCH(QString, kept);
        QCOMPARE(tcValidatorUtf8Length::cut(text, bytes, characters), kept);
    }

    // In a line edit: typing at the limit stops, a paste is cut at its own
    // end where it went in, and a text set from outside loses its end.
    void lineEdit_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("cursorAfter");
        // Limit of the rows: 10 bytes.
        QTest::newRow("typing stops at the limit") << "abcdefghi" << 9 << "jk" << "typed" << "abcdefghij" << 10;
        QTest::newRow("typing in the middle stops too") << "abcdefghij" << 3 << "X" << "typed" << "abcdefghij" << 3;
        QTest::newRow("typed emoji that does not fit whole") << "abcdefgh" << 8 << emoji() << "typed" << "abcdefgh" << 8;
        QTest::newRow("paste cut at its end, rest kept") << "abXY" << 2 << "\u65e5\u672c\u8a9e" << "pasted"
                                                          << "ab\u65e5\u672cXY" << 4;
        QTest::newRow("paste of emoji cut whole") << "" << 0 << emoji().repeated(3) << "pasted" << emoji().repeated(2)
                                                 << 4;
        QTest::newRow("text set from outside") << "" << 0 << "\u0105\u0105\u0105\u0105\u0105\u0105" << "set"
                                               << "\u0105\u0105\u0105\u0105\u0105" << 5;
    }
    void lineEdit()
    {
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, input);
        QFETCH(QString, how);
        QFETCH(QString, shown);
        QFETCH(int, cursorAfter);
        QLineEdit field;
        field.setValidator(new tcValidatorUtf8Length(10, 0, &field));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setText(start);
        field.setCursorPosition(cursor);
        if (how == QLatin1String("typed")) {
            // One key per character, as a keyboard or an input method
            // delivers it.
            for (int i = 0; i < input.size(); ++i) {
                const int length = input.at(i).isHighSurrogate() ? 2 : 1;
                QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, input.mid(i, length), Qt::NoModifier);
                i += length - 1;
            }
        } else if (how == QLatin1String("pasted")) {
            QApplication::clipboard()->setText(input);
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        } else {
            field.setText(input);
        }
        QCOMPARE(field.text(), shown);
        QCOMPARE(field.cursorPosition(), cursorAfter);
        QVERIFY(field.hasAcceptableInput());
    }
};

QTEST_MAIN(tst_tcValidatorUtf8Length)
#include "tst_tcValidatorUtf8Length.moc"
