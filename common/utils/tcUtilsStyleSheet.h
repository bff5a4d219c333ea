#pragma once

#include <QString>

namespace Vek {

class tcUtilsStyleSheet
{
public:
    // The UTF-8 text of a style sheet resource; empty (and a warning line)
    // when it cannot be opened.
    static QString load(const QString& resourcePath);
};

} // namespace Vek
