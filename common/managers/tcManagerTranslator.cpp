/*
 * Keeps a set of installed QTranslator objects in step with the current locale. Setting prefixes
 * or offered locales only stores them; setLocale picks an offered locale, makes it the default and
 * calls reload, so both lists should be set before it. reload replaces every translator, tries the
 * locale's file and then the US English one, and finishes with retranslate.
 */
#include "common/managers/tcManagerTranslator.h"

#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"

#include <QCoreApplication>
#include <QTranslator>

namespace Vek {

namespace {
const QString QtPrefix = QStringLiteral("qt");
}

tcManagerTranslator::tcManagerTranslator(QObject* parent)
    : QObject(parent),
      m_locale(QLocale::system()),
      m_searchDirectories{QStringLiteral(":/translations/")}
{
    tcPointerChecker::checkPointer(this, QCoreApplication::instance());
    // No prefixes or offered locales are set yet, so this installs just the Qt translator and logs
    // no warning.
    reload();
}

tcManagerTranslator::~tcManagerTranslator()
{
    // The translators have no parent, so they are deleted here; QTranslator's destructor also
    // removes each from the application.
    qDeleteAll(m_translators);
    delete m_qtTranslator;
}

void tcManagerTranslator::setFilePrefixes(const QStringList& prefixes)
{
    m_filePrefixes = prefixes;
}

void tcManagerTranslator::setLocales(const QList<QLocale>& locales)
{
    m_locales = locales;
}

QList<QLocale> tcManagerTranslator::locales() const
{
    return m_locales;
}

QStringList tcManagerTranslator::searchDirectories() const
{
    return m_searchDirectories;
}

QLocale tcManagerTranslator::locale() const
{
    return m_locale;
}

QList<QLocale> tcManagerTranslator::offeredLocales()
{
    return {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Chinese, QLocale::China),
            QLocale(QLocale::Chinese, QLocale::Taiwan), QLocale(QLocale::Japanese, QLocale::Japan),
            QLocale(QLocale::Polish, QLocale::Poland)};
}

void tcManagerTranslator::setLocale(const QLocale& locale)
{
    // With only Polish and Japanese offered, a German locale becomes en_US.
    m_locale = m_locales.contains(locale) ? locale : QLocale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(m_locale);
    reload();
}

void tcManagerTranslator::setLanguage(QLocale::Language language, QLocale::Country country)
{
    setLocale(QLocale(language, country));
}

void tcManagerTranslator::reload()
{
    const QLocale fallback(QLocale::English, QLocale::UnitedStates);
    const bool offered = m_locales.contains(m_locale);

    // The previous set goes before the new one is installed, so reloads
    // never pile translators up in the application.
    for (QTranslator* translator : qAsConst(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
    for (int i = 0; i < m_filePrefixes.size(); ++i) {
        auto* translator = new QTranslator();
        m_translators.append(translator);
        QCoreApplication::installTranslator(translator);
    }

    for (int i = 0; i < m_translators.size(); ++i) {
        // Translators were appended in prefix order, so index i names the same prefix in both
        // lists.
        const QString name = fileName(m_filePrefixes.at(i), m_locale);
        if (loadFirst(m_translators.at(i), name))
            continue;
        // A missing file is worth a warning only for an offered locale; the system locale taken at
        // start may be any.
        if (offered)
            TC_WARNING_PLAIN() << " Failed to load app translation" << name;
        loadFirst(m_translators.at(i), fileName(m_filePrefixes.at(i), fallback));
    }

    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        // Already removed from lookups above; the object itself is freed once control returns to
        // the event loop.
        m_qtTranslator->deleteLater();
    }
    m_qtTranslator = new QTranslator();
    tcPointerChecker::checkPointer(this, m_qtTranslator);
    QCoreApplication::installTranslator(m_qtTranslator);

    const QString qtName = fileName(QtPrefix, m_locale);
    if (!loadFirst(m_qtTranslator, qtName)) {
        if (offered)
            TC_WARNING_PLAIN() << " Failed to load qt translation" << qtName;
        loadFirst(m_qtTranslator, fileName(QtPrefix, fallback));
    }

    retranslate();
}

// The call made during construction ends in this empty body, because an override is not yet active
// while the base constructor runs.
void tcManagerTranslator::retranslate() {}

bool tcManagerTranslator::loadFirst(QTranslator* translator, const QString& fileName) const
{
    for (const QString& directory : m_searchDirectories) {
        if (translator->load(fileName, directory))
            return true;
    }
    return false;
}

QString tcManagerTranslator::fileName(const QString& prefix, const QLocale& locale) const
{
    // The prefix "qt" with Polish (Poland) gives "qt_pl_PL"; QTranslator adds the .qm suffix when
    // it searches.
    return prefix + QLatin1Char('_') + locale.name();
}

} // namespace Vek
