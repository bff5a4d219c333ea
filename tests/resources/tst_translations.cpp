/*
 * Checks the translation sources of the application by parsing their XML, without loading any
 * compiled catalogue. One test lets lupdate scan the code into a temporary file and compares its
 * keys with those of the committed source for a language. The other walks the committed source
 * itself and demands a usable translation for each message. Both get their data through
 * readCatalogue(), whose read flag has to be checked before the messages mean anything. Paths,
 * languages and source folders come in as string macros from the build.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message
{
    QString key; // context, source and comment
    QString source;
    QString type; // "unfinished", "vanished", ... or empty when finished
    QString extraComment; // the developer's note to the translator
    QStringList translations;
};

// A default-constructed catalogue counts as not read, which is what a file that cannot be opened
// yields.
struct Catalogue
{
    bool read = false;
    QString language;
    QString sourceLanguage;
    QList<Message> messages;
};

Catalogue readCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    QString comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // This refers to text held by the reader, so it must not be used once the reader has
        // advanced; the inner loop below asks xml.name() afresh.
        const QStringRef name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
            catalogue.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
        } else if (name == QLatin1String("name")) {
            // The context stays in force for all messages that follow until the next name element
            // replaces it.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message();
            // A comment element is optional, so without this reset a message lacking one would
            // take over the comment of its predecessor and get a wrong key.
            comment.clear();
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            comment = xml.readElementText();
        } else if (name == QLatin1String("extracomment")) {
            message.extraComment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Key and message are completed here, so source, comment and extracomment have to
            // precede the translation element. Context "Panel", source "Close" and no comment give
            // "Panel|Close|".
            message.key = context + QLatin1Char('|') + message.source + QLatin1Char('|') + comment;
            // Plural texts keep one form per number; plain texts are the text.
            QStringList forms;
            // readElementText() raises an error on child elements by default, which numerusform
            // elements would trigger, so the content is collected by hand up to the closing tag.
            QString plain;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    plain += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms.append(xml.readElementText());
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            // The whitespace between plural forms also lands in plain and is dropped here. An
            // empty translation still gives a list with one empty string, so the loop over
            // translations sees it and can fail on it.
            message.translations = forms.isEmpty() ? QStringList{plain} : forms;
            catalogue.messages.append(message);
        }
    }
    // Malformed or truncated XML ends the loop too; the messages gathered so far are kept, but
    // read stays false.
    catalogue.read = !xml.hasError();
    return catalogue;
}

// Leaves out entries that lupdate keeps only for texts gone from the code. Sorting makes two lists
// comparable whatever the order in the files; duplicates are kept.
QStringList keys(const Catalogue& catalogue)
{
    QStringList result;
    for (const Message& message : catalogue.messages) {
        if (message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete"))
            result.append(message.key);
    }
    result.sort();
    return result;
}

// The %1 ... %99 markers of a text, sorted.
QStringList markers(const QString& text)
{
    // Repeated markers stay in the list, so their number counts as well. "%1 of %2" and "%2 / %1"
    // both give %1, %2 and match, while "%L1" and "%1" differ.
    QStringList result;
    auto matches = QRegularExpression(QStringLiteral("%L?\\d+")).globalMatch(text);
    while (matches.hasNext())
        result.append(matches.next().captured());
    result.sort();
    return result;
}

QString sourcePath(const QString& language)
{
    return QStringLiteral(TRANSLATIONS_DIR "/" CATALOGUE "_%1.ts").arg(language);
}

} // namespace

class tst_translations : public QObject
{
    Q_OBJECT
private slots:
    void sourcesMatchTheCode_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : QStringLiteral(LANGUAGES).split(QLatin1Char(',')))
            QTest::newRow(qPrintable(language)) << language;
    }
    // Every text of the code is in every translation source, and nothing
    // else: a text added to the code without a refresh is caught here.
    void sourcesMatchTheCode()
    {
        QFETCH(QString, language);
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        // The scan goes to a new file in a temporary folder, so the committed sources stay
        // untouched and no old entries are merged into the result.
        const QString scanned = directory.filePath(QStringLiteral("scanned.ts"));
        QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral("-I"), QStringLiteral(SOURCE_ROOT)};
        for (const QString& folder : QStringLiteral(SOURCE_FOLDERS).split(QLatin1Char(',')))
            arguments.append(QStringLiteral(SOURCE_ROOT "/") + folder);
        arguments << QStringLiteral("-ts") << scanned;
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE), arguments);
        // Also false when lupdate could not be started, so the exit code below belongs to a run
        // that ended.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);

        const Catalogue code = readCatalogue(scanned);
        const Catalogue committed = readCatalogue(sourcePath(language));
        QVERIFY(code.read);
        QVERIFY(committed.read);
        QCOMPARE(committed.language, language);
        QCOMPARE(committed.sourceLanguage, QStringLiteral("en_US"));
        const QStringList inCode = keys(code);
        const QStringList inSource = keys(committed);
        // Collected in both directions so that a failure names the texts concerned instead of just
        // the first differing list entry.
        QStringList missing;
        QStringList stale;
        for (const QString& key : inCode) {
            if (!inSource.contains(key))
                missing.append(key);
        }
        for (const QString& key : inSource) {
            if (!inCode.contains(key))
                stale.append(key);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("refresh with lupdate; missing: ") + missing.join(QLatin1String("; "))));
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("refresh with lupdate; no longer in the code: ") + stale.join(QLatin1String("; "))));
        // contains() ignores how often a key occurs: with A, A on one side and A on the other,
        // both lists above stay empty and only this comparison fails.
        QCOMPARE(inSource, inCode);
    }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : QStringLiteral(LANGUAGES).split(QLatin1Char(','))) {
            // The source language is exempt, as its texts need no translation.
            if (language != QLatin1String("en_US"))
                QTest::newRow(qPrintable(language)) << language;
        }
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        const Catalogue catalogue = readCatalogue(sourcePath(language));
        QVERIFY(catalogue.read);
        QVERIFY(!catalogue.messages.isEmpty());
        for (const Message& message : catalogue.messages) {
            const QByteArray where = message.source.toUtf8();
            // Only finished messages pass. Unlike keys(), this does not skip vanished or obsolete
            // entries, so one left in the file fails the test.
            QVERIFY2(message.type.isEmpty(), where.constData());
            for (const QString& translation : message.translations) {
                QVERIFY2(!translation.trimmed().isEmpty(), where.constData());
                // Units and other short abbreviations may stand as they are.
                const bool abbreviation = QRegularExpression(QStringLiteral("^[A-Z]{1,3}$")).match(message.source).hasMatch();
                // So may names whose note says they stay the same everywhere.
                const bool name = message.extraComment.contains(QLatin1String("stays the same in every language"));
                // "OK" may equal its source, whereas "Close" has to differ unless its note carries
                // the exact phrase above.
                QVERIFY2(abbreviation || name || translation != message.source, where.constData());
                // Applies to each plural form separately: a form that drops or adds a marker
                // fails, a changed order does not.
                QVERIFY2(markers(translation) == markers(message.source), where.constData());
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_translations)
#include "tst_translations.moc"
