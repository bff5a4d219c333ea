/*
 * Reads the password text from a Discover answer that has a fixed length, unlike the name answers.
 */
#include "Tarn-40/telegrams/tr40Response_Discover_Password.h"

namespace Vek {

tr40Response_Discover_Password::tr40Response_Discover_Password()
{
    setUp(staticMetaObject, Command_Discover,
          {DiscoverParameter_Password, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

tr40Response_Discover_Password::~tr40Response_Discover_Password() = default;

// 17 is the code byte plus the 16-byte field, which password() reads whole.
bool tr40Response_Discover_Password::isValid() const
{
    return parametersCount() == 17 && parameter0() == DiscoverParameter_Password;
}

QString tr40Response_Discover_Password::password() const
{
    return parameterText(1, 16);
}

} // namespace Vek
