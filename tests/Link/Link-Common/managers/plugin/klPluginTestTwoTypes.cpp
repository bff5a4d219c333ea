#include "tests/Link/plugin/klPluginTestTwoTypes.h"
