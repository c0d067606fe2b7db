/*
 * Creates a uniquely named folder, points the music folder into it and checks that the system
 * reports it there, before any test can write; the destructor deletes it all.
 */
#include "tests/support/TemporaryHome.h"

#include <stdexcept>

TemporaryHome::TemporaryHome()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getChildFile (juce::String::fromUTF8 ("Zoë 音 ") + juce::Uuid().toString()))
{
    folder.createDirectory();
    redirectMusicFolder (folder);

    if (! juce::File::getSpecialLocation (juce::File::userMusicDirectory).isAChildOf (folder))
        throw std::runtime_error ("The music folder could not be redirected, and the real one must not be touched");
}

TemporaryHome::~TemporaryHome()
{
    folder.deleteRecursively();
}
