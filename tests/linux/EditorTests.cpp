// The editor in this process, with its real browser. These need a display: CTest runs them in the sandbox.

#include "editor/PluginEditor.h"
#include "editor/WebAppUrl.h"
#include "tests/support/Helpers.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TemporaryHome.h"

namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace
{
class Editor : public testing::Test
{
protected:
    template <typename Condition>
    static bool runMessagesUntil (Condition condition)
    {
        // Handles at most one message before each look at the condition, so the message thread
        // keeps working while it waits.
        return waitUntil ([&] { return juce::detail::dispatchNextMessageOnSystemQueue (true), condition(); },
                          std::chrono::seconds (60));
    }

    Strings getOverlayBounds() const
    {
        Strings bounds;

        for (auto index = 1; index < overlay.getNumChildComponents(); ++index)
            bounds.push_back (overlay.getChildComponent (index)->getBounds().toString().toStdString());

        return bounds;
    }

    bool showsPage() const { return webView.isVisible() && ! overlay.isVisible(); }
    bool showsOverlay() const { return overlay.isVisible() && ! webView.isVisible(); }

    // The order matters: the home must be in place before the processor and editor exist, and JUCE
    // must outlive both, as members are destroyed in reverse.
    const TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI gui;
    PluginProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor { processor.createEditor() };
    // Both references point into the editor and dangle once it is reset.
    juce::Component& overlay = *editor->getChildComponent (0);
    SelvaneWebView& webView = dynamic_cast<SelvaneWebView&> (*editor->getChildComponent (1));
};
} // namespace

TEST_F (Editor, LaysOutTheOverlay)
{
    EXPECT_EQ (editor->getBounds().toString(), "0 0 950 660");
    EXPECT_FALSE (editor->isResizable());
    EXPECT_EQ (webView.getBounds(), editor->getBounds());
    EXPECT_EQ (overlay.getBounds(), editor->getBounds());
    EXPECT_EQ (getOverlayBounds(), (Strings { "0 220 950 28", "0 281 950 18", "421 332 108 36" }));

    editor->setSize (800, 600);
    // The first line sits at a third of the height, 600 / 3 = 200, and the button stays centred:
    // (800 - 99) / 2 gives 350.
    EXPECT_EQ (getOverlayBounds(), (Strings { "0 200 800 28", "0 258 800 18", "350 306 99 33" }));
}

TEST_F (Editor, ShowsTheOverlayEachTimeThePageFailsToLoad)
{
    auto& retryButton = dynamic_cast<juce::TextButton&> (*overlay.getChildComponent (3));

    // The sandbox has no server running.
    for (auto attempt = 0; attempt < 2; ++attempt)
    {
        EXPECT_TRUE (showsPage());
        EXPECT_TRUE (runMessagesUntil ([this] { return showsOverlay(); }));
        // The handler must bring the page back at once, as the next pass checks that before
        // running any messages.
        retryButton.onClick();
    }

    // With the listener gone, an error can no longer bring up the overlay, and false keeps the
    // browser's own error page away.
    webView.setPageLoadListener (nullptr);
    EXPECT_FALSE (webView.pageLoadHadNetworkError ("error"));
    EXPECT_TRUE (showsPage());
}

TEST_F (Editor, AdmitsOnlyTheWebApplication)
{
    const juce::String url (webAppUrl);
    EXPECT_TRUE (webView.pageAboutToLoad (url));

    // The comparison is exact: a different case, one added slash or one lost character is enough
    // to be refused.
    for (const auto& other :
         juce::StringArray { url + "/", url + "?a", url + "#a", url.toUpperCase(), url.replace ("https", "http"),
                             url.dropLastCharacters (1), "about:blank", "" })
        EXPECT_FALSE (webView.pageAboutToLoad (other)) << other;

    EXPECT_TRUE (showsPage());
}

TEST_F (Editor, CanBeClosedWhileBothWorkersAreBusy)
{
    // The reply begins a body and then stalls, so the download is still open when the editor
    // closes.
    const HttpServer server ({ { "/stall", { HttpServer::head (200, 1000) + "a start", "" } } });
    const auto large = writeFile (home.folder.getChildFile ("large"), std::string (32'000'000, 'x'));

    // With no server, what is left in the browser is its first, blank page, which has the bridge too.
    ASSERT_TRUE (runMessagesUntil ([this] { return showsOverlay(); }));

    // Emits the event that a call from page script would, with the arguments as a JSON array.
    const auto call = [this] (const juce::String& name, const juce::StringArray& arguments)
    {
        webView.evaluateJavascript ("window.__JUCE__.backend.emitEvent ('__juce__invoke', { name: '" + name
                                        + "', resultId: 0, params: " + juce::JSON::toString (arguments) + " })",
                                    [] (auto) {});
    };

    call ("getFileBinaryFromPath", { large.getFullPathName() });
    call ("downloadFile", { juce::String (server.url ("/stall")), "id", "kits/x.wav" });

    const auto folder = home.library.getChildFile ("kits");
    // The folder shows that the download has begun, and the stall that its worker is waiting on
    // the network.
    ASSERT_TRUE (runMessagesUntil ([&] { return folder.exists(); }));
    ASSERT_TRUE (server.waitUntilStalled());

    // Closing must end both workers and leave no partial file behind.
    editor.reset();
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 0);
}
