/*
 * Gives a test the part of the trace file written after a chosen moment, by noting the file's size
 * and later reading on from there.
 */
#pragma once

#include "common/utils/tcUtilsLogStream.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace Vek {

// The lines of the telegram trace written since construction.
class tr4cTraceTail
{
public:
    // A file that does not exist yet has size 0, so whatever is written later counts as new.
    tr4cTraceTail() { m_offset = QFile(tcUtilsLogStream::fileName()).size(); }

    QStringList lines() const
    {
        QFile file(tcUtilsLogStream::fileName());
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        file.seek(m_offset);
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // Text ending in a newline splits into a last empty entry, and so does an empty read;
        // neither is a line.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // The lines that start with the label and ": ".
    QStringList lines(const QString& rLabel) const
    {
        QStringList result;
        const QString prefix = rLabel + QStringLiteral(": ");
        for (const QString& line : lines()) {
            if (line.startsWith(prefix))
                result.append(line);
        }
        return result;
    }

private:
    qint64 m_offset = 0;
};

} // namespace Vek
