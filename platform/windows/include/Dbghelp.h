#pragma once

// JUCE spells it with a capital, which matters on this file system.
#include <dbghelp.h>
