#include "editor/SelvaneWebView.h"

#include "editor/WebAppUrl.h"

namespace
{
auto getWebView2Options()
{
    // By default WebView2 keeps its profile beside the host's executable, where it usually may not write.
    return SelvaneWebView::Options::WinWebView2()
        .withUserDataFolder (juce::File::getSpecialLocation (juce::File::tempDirectory))
        .withBackgroundColour (juce::Colours::white);
}
} // namespace

SelvaneWebView::SelvaneWebView (const Options& options)
    : WebBrowserComponent (options.withBackend (Options::Backend::webview2)
                               .withWinWebView2Options (getWebView2Options())
                               .withNativeIntegrationEnabled (true))
{
}

void SelvaneWebView::loadPluginPage()
{
    goToURL (webAppUrl);

    if (pageLoadListener != nullptr)
        pageLoadListener->pageLoadStatusChanged (true);
}

bool SelvaneWebView::pageAboutToLoad (const juce::String& newUrl)
{
    return newUrl == webAppUrl;
}

bool SelvaneWebView::pageLoadHadNetworkError (const juce::String&)
{
    if (pageLoadListener != nullptr)
        pageLoadListener->pageLoadStatusChanged (false);

    return false; // JUCE is to show no error page of its own
}
