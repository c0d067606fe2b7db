#pragma once

#include <juce_core/juce_core.h>

/** Makes a new, empty folder the user's home for this process, and deletes it afterwards.

    Its name has a space and characters outside ASCII, as a real user's may.
*/
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    const juce::File folder;
    const juce::File library = folder.getChildFile ("Music/Pellimor/Selvane User Library");

private:
    JUCE_DECLARE_NON_COPYABLE (TemporaryHome)
};

/** Has the system report home/Music as the music folder to this process. Each system has its own. */
void redirectMusicFolder (const juce::File& home);
