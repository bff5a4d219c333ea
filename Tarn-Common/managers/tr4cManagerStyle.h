#pragma once

#include <QObject>

namespace Vek {

// Base of the application's look (palettes, colours, style sheets).
class tr4cManagerStyle : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerStyle(QObject* parent);
};

} // namespace Vek
