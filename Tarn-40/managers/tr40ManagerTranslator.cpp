#include "Tarn-40/managers/tr40ManagerTranslator.h"

namespace Vek {

tr40ManagerTranslator::tr40ManagerTranslator(QObject* parent) : tcManagerTranslator(parent)
{
    setLocales({QLocale(QLocale::Chinese, QLocale::China),
                QLocale(QLocale::Chinese, QLocale::Taiwan),
                QLocale(QLocale::Japanese, QLocale::Japan),
                QLocale(QLocale::Polish, QLocale::Poland)});
}

} // namespace Vek
