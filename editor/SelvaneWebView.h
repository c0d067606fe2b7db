#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

/** A browser that shows the web application and nothing else. Message thread only.

    The page may call native functions that read and write the user's files, which is why every
    other address is refused.
*/
class SelvaneWebView final : public juce::WebBrowserComponent
{
public:
    class PageLoadListener
    {
    public:
        /** True as soon as the page has been requested, not when it has loaded; false after a network error. */
        virtual void pageLoadStatusChanged (bool pageAvailable) = 0;

    protected:
        ~PageLoadListener() = default;
    };

    /** Takes the page's functions and events from the options. Loads nothing yet. */
    explicit SelvaneWebView (const Options& options);

    /** The listener is not owned, and may be null. */
    void setPageLoadListener (PageLoadListener* listener) { pageLoadListener = listener; }

    void loadPluginPage();

    bool pageAboutToLoad (const juce::String& newUrl) override;
    bool pageLoadHadNetworkError (const juce::String& errorInfo) override;

private:
    PageLoadListener* pageLoadListener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SelvaneWebView)
};
