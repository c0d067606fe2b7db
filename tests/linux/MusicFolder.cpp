/*
 * Points HOME at the given folder, overwriting any earlier value.
 */
#include "tests/support/TemporaryHome.h"

#include <cstdlib>

void redirectMusicFolder (const juce::File& home)
{
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
}
