#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QStringList>

class QTranslator;

namespace Vek {

// Switches the user-interface language at run time: one translator per
// application file prefix plus one for Qt's own texts, loaded for the
// current locale, with US English for a locale that has no files.
class tcManagerTranslator : public QObject
{
    Q_OBJECT
public:
    explicit tcManagerTranslator(QObject* parent);
    ~tcManagerTranslator() override;

    // Files are named prefix, "_", locale name (Tarn40_pl_PL). No reload.
    void setFilePrefixes(const QStringList& prefixes);
    // The languages both programs offer, in their menus' order: US English
    // (the fallback, no files) first, then Chinese (China), Chinese
    // (Taiwan), Japanese and Polish.
    static QList<QLocale> offeredLocales();
    // The locales the application offers. No reload.
    void setLocales(const QList<QLocale>& locales);

    QList<QLocale> locales() const;
    QStringList searchDirectories() const;
    QLocale locale() const;

    // A locale that is not offered becomes English / United States. The
    // locale is made the process default and the translators reloaded.
    void setLocale(const QLocale& locale);
    void setLanguage(QLocale::Language language, QLocale::Country country);

    void reload();

protected:
    // Called at the end of every reload; the application re-translates its
    // windows here.
    virtual void retranslate();

private:
    bool loadFirst(QTranslator* translator, const QString& fileName) const;
    QString fileName(const QString& prefix, const QLocale& locale) const;

    QList<QTranslator*> m_translators;
    QTranslator* m_qtTranslator = nullptr;
    QLocale m_locale;
    QStringList m_filePrefixes;
    QStringList m_searchDirectories;
    QList<QLocale> m_locales;
};

} // namespace Vek
