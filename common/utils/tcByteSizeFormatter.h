#pragma once

#include <QCoreApplication>
#include <QString>

namespace Vek {

// Byte counts as a number and a unit of powers of 1024, as the file
// dialog's size column shows them.
class tcByteSizeFormatter
{
    Q_DECLARE_TR_FUNCTIONS(Vek::tcByteSizeFormatter)
public:
    // "B" to "EB"; an empty text, with a warning, for sizes of 0 or less.
    static QString unit(qint64 size);
    // The size in that unit with the given number of decimals.
    static QString value(qint64 size, int precision);

private:
    static quint32 step(qint64 size);
};

} // namespace Vek
