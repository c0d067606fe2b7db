#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#if JUCE_LINUX
#include <csignal>

extern "C" int juce_gtkWebkitMain (int argc, const char* const* argv);
#endif

int main (int argc, char** argv)
{
#if JUCE_LINUX
    // JUCE runs its browser in a second copy of a program, provided that the program counts as an application.
    if (argc > 1 && std::string_view (argv[1]) == "--juce-gtkwebkitfork-child")
        std::_Exit (juce_gtkWebkitMain (argc, argv));

    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase*
    {
        return nullptr;
    };

    // The test server writes to clients that have hung up, and is not behind anybody's proxy.
    std::signal (SIGPIPE, SIG_IGN);
    setenv ("no_proxy", "*", 1);
#endif

    testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
