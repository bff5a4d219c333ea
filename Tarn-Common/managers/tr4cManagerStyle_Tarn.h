#pragma once

#include "Tarn-Common/managers/tr4cManagerStyle.h"

namespace Vek {

// The configuration application's style manager; so far it only holds its
// place among the managers.
class tr4cManagerStyle_Tarn : public tr4cManagerStyle
{
    Q_OBJECT
public:
    explicit tr4cManagerStyle_Tarn(QObject* parent);
};

} // namespace Vek
