#include "tests/Link/Link-Common/managers/plugin/klPluginTestTwoTypes.h"
