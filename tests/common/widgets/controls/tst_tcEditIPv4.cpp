/*
 * Checks an IPv4 editor made of four line edits, both by single key presses and by setting whole
 * addresses. A fixture shows and activates a window, since key focus exists only in an active one,
 * and keeps the line edits in a list whose index serves as the field number. The typing tests send
 * each key to whichever field has the focus at that moment, then compare all four texts and the
 * final focus. The other tests cover what is read back and when a change is signalled.
 */
#include "common/widgets/controls/tcEditIPv4.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace Vek;

// The octet editor driven by keys, as a user types.
class tst_tcEditIPv4 : public QObject
{
    Q_OBJECT
private:
    struct Fixture
    {
        // Declared before the editor, whose initializer uses it as parent; the window also deletes
        // the editor.
        QWidget window;
        tcEditIPv4* editor = new tcEditIPv4(&window);
        QList<QLineEdit*> edits;
        Fixture()
        {
            edits = editor->findChildren<QLineEdit*>();
            window.show();
            // QApplication::focusWidget() reports a widget only while its window is active, so
            // activation has to finish before a test reads the focus.
            QApplication::setActiveWindow(&window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
        QStringList texts() const
        {
            QStringList result;
            for (QLineEdit* edit : edits)
                result.append(edit->text());
            return result;
        }
        // Gives -1 when the focus is on none of the four fields.
        int focused() const { return edits.indexOf(qobject_cast<QLineEdit*>(QApplication::focusWidget())); }
    };

private slots:
    // Keys typed into one field: where the digits land and where the focus ends.
    void typing_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("focus");
        // The second field, full with its cursor at the end, passes the focus on.
        QTest::newRow("six digits split across two fields")
                << "" << 0 << "192168" << QStringList{"192", "168", "", ""} << 2;
        // Every third digit fills a field and passes the focus on, until the last field, which has
        // no successor. Leading zeros stay as typed.
        QTest::newRow("whole address typed through") << "" << 0 << "127000000001"
                                                     << QStringList{"127", "000", "000", "001"} << 3;
        QTest::newRow("fourth field keeps focus") << "" << 3 << "254" << QStringList{"", "", "", "254"} << 3;
        // "25" is accepted, but the 6 would make 256, above the octet limit of 255. With two
        // digits the field is not full, so the focus stays.
        QTest::newRow("256 refused") << "" << 0 << "256" << QStringList{"25", "", "", ""} << 0;
        QTest::newRow("dot refused") << "" << 1 << "1.2" << QStringList{"", "12", "", ""} << 1;
        // The first two keys empty "40". The third finds an empty field and only moves the focus
        // back; the fourth then deletes the 0 of "30", leaving "3".
        QTest::newRow("backspace chains back") << "10.20.30.40" << 3 << "\b\b\b\b"
                                               << QStringList{"10", "20", "3", ""} << 2;
        QTest::newRow("backspace in empty first field stays") << "" << 0 << "\b\b" << QStringList{"", "", "", ""}
                                                              << 0;
    }
    void typing()
    {
        QFETCH(QString, start);
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(QStringList, texts);
        QFETCH(int, focus);
        Fixture f;
        QCOMPARE(f.edits.size(), 4);
        if (!start.isEmpty())
            f.editor->setAddress(QHostAddress(start));
        f.edits.at(field)->setFocus();
        // Puts the cursor behind the last digit without selecting, so that a backspace removes one
        // digit and not the whole text.
        f.edits.at(field)->end(false);
        for (QChar c : keys) {
            // Asked again for each key, because the key before it may have moved the focus to
            // another field.
            QWidget* target = QApplication::focusWidget();
            QVERIFY(target);
            if (c == QLatin1Char('\b'))
                QTest::keyClick(target, Qt::Key_Backspace);
            else
                QTest::keyClick(target, c.toLatin1());
        }
        QCOMPARE(f.texts(), texts);
        QCOMPARE(f.focused(), focus);
    }

    // A full field whose cursor is not at its end moves nothing.
    void editInTheMiddleKeepsFocus()
    {
        Fixture f;
        f.edits.at(0)->setFocus();
        QTest::keyClicks(f.edits.at(0), "12");
        // The 5 goes between 1 and 2. The field is then full at "152", but the cursor stands at 2
        // and not at the end, so the focus must not move on.
        f.edits.at(0)->setCursorPosition(1);
        QTest::keyClick(f.edits.at(0), '5');
        QCOMPARE(f.edits.at(0)->text(), QStringLiteral("152"));
        QCOMPARE(f.focused(), 0);
    }

    void address_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("read");
        QTest::newRow("plain") << "127.0.0.50" << QStringList{"127", "0", "0", "50"} << "127.0.0.50";
        QTest::newRow("null clears") << "" << QStringList{"", "", "", ""} << "0.0.0.0";
        // An address that is not IPv4 empties the fields just as a null one does, and empty fields
        // read as 0.0.0.0.
        QTest::newRow("IPv6 clears") << "::1" << QStringList{"", "", "", ""} << "0.0.0.0";
    }
    void address()
    {
        QFETCH(QString, set);
        QFETCH(QStringList, texts);
        QFETCH(QString, read);
        Fixture f;
        // Filled beforehand so that every row, the clearing ones included, changes some text and
        // has something to signal.
        f.editor->setAddress(QHostAddress("10.1.2.3"));
        QSignalSpy changed(f.editor, &tcEditIPv4::signalAddressChanged);
        f.editor->setAddress(set.isEmpty() ? QHostAddress() : QHostAddress(set));
        QCOMPARE(f.texts(), texts);
        QCOMPARE(f.editor->address(), QHostAddress(read));
        // Tells a cleared editor from one holding real zeros, which address() alone cannot: both
        // read 0.0.0.0.
        QCOMPARE(f.editor->hasEmptyField(), texts.contains(QString()));
        // The number of signals for one setAddress() is left open; only their presence is
        // required.
        QVERIFY(changed.count() > 0);
    }

    // Every text change of any field is announced.
    void everyChangeSignals()
    {
        Fixture f;
        QSignalSpy changed(f.editor, &tcEditIPv4::signalAddressChanged);
        // Two digits do not fill the field, so both keys land in it and give one signal each.
        f.edits.at(2)->setFocus();
        QTest::keyClicks(f.edits.at(2), "12");
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_MAIN(tst_tcEditIPv4)
#include "tst_tcEditIPv4.moc"
