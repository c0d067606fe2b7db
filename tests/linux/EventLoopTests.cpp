// This needs a display to itself, as any stray event would wake the loop: CTest runs it in the sandbox.

#include <gtest/gtest.h> // before Xlib, whose macros would break it

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "tests/support/Helpers.h"

#include <juce_events/native/juce_EventLoopInternal_linux.h>
#include <poll.h>

namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace
{
void turnOwnLoop()
{
    juce::detail::dispatchNextMessageOnSystemQueue (true);
}

/** A host knows only the plug-in's descriptors, and tells it of those that are readable. */
void turnHostsLoop()
{
    for (const auto fd : juce::LinuxEventLoopInternal::getRegisteredFds())
        if (pollfd request { fd, POLLIN, 0 }; poll (&request, 1, 0) > 0)
            juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (fd);
}

/** Never shown, and temporary, so that the window manager sends it nothing. */
struct QuietWindow final : juce::Component
{
    QuietWindow()
    {
        setSize (100, 100);
        addToDesktop (juce::ComponentPeer::windowIsTemporary);
    }

    /** The request arrives ahead of the round trip's reply, so Xlib takes both off the socket. */
    void receiveCloseRequestDuringRoundTrip()
    {
        const auto& system = *juce::XWindowSystem::getInstance();
        const auto& atoms = system.getAtoms();

        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = reinterpret_cast<Window> (getWindowHandle());
        event.xclient.message_type = atoms.protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long> (atoms.protocolList[atoms.DELETE_WINDOW]);

        const auto& xlib = *juce::X11Symbols::getInstance();
        xlib.xSendEvent (system.getDisplay(), event.xclient.window, False, NoEventMask, &event);
        xlib.xSync (system.getDisplay(), False);
    }

    void userTriedToCloseWindow() override { wasAskedToClose = true; }

    bool wasAskedToClose = false;
};
} // namespace

TEST (EventLoop, HandlesAnEventThatWasReadDuringARoundTrip)
{
    const juce::ScopedJuceInitialiser_GUI gui;

    const struct
    {
        const char* name;
        void (*turnLoop)();
        bool isInMessage;
    } cases[] { { "an application's message", turnOwnLoop, true },
                { "a plug-in's message", turnHostsLoop, true },
                { "a call from the host", turnHostsLoop, false } };

    for (const auto& row : cases)
    {
        QuietWindow window;

        if (row.isInMessage)
            juce::MessageManager::callAsync ([&] { window.receiveCloseRequestDuringRoundTrip(); });
        else
            window.receiveCloseRequestDuringRoundTrip();

        EXPECT_TRUE (waitUntil ([&] { return row.turnLoop(), window.wasAskedToClose; })) << row.name;
    }
}
