#pragma once

#include "editor/SelvaneWebView.h"
#include "library/BinarySendThread.h"
#include "library/DownloadThread.h"
#include "library/FilesDatabase.h"
#include "plugin/PluginProcessor.h"

/** The plug-in's window: the web application, or an overlay while that cannot be loaded.

    It serves the page's calls (see docs/web-application.md) from the library, with at most one
    download and one read running. Message thread only.
*/
class PluginEditor final : public juce::AudioProcessorEditor,
                           public juce::DragAndDropContainer,
                           private SelvaneWebView::PageLoadListener
{
public:
    explicit PluginEditor (PluginProcessor& owner);

    /** Stops both workers and waits for them. */
    ~PluginEditor() override;

    void resized() override;

private:
    using Arguments = juce::Array<juce::var>;
    using Completion = juce::WebBrowserComponent::NativeFunctionCompletion;

    juce::WebBrowserComponent::Options createBridge();

    void pageLoadStatusChanged (bool pageAvailable) override;

    void handleDragStart (juce::var payload);
    void handleDownloadFile (const Arguments& arguments, Completion completion);
    void handleGetFilesOnDisk (const Arguments& arguments, Completion completion);
    void handleGetFileBinary (const Arguments& arguments, Completion completion);
    void handleGetFileBinaryFromPath (const Arguments& arguments, Completion completion);
    void handleDeleteFile (const Arguments& arguments, Completion completion);
    void handleOpenLinkInBrowser (const Arguments& arguments);
    void handleGetPluginVersion (const Arguments& arguments, Completion completion);

    [[maybe_unused]] PluginProcessor& processorRef;
    SelvaneWebView webView;

    juce::DrawableRectangle offlineBackground;
    juce::Component offlineOverlay;
    juce::Label noConnectionLabel;
    juce::Label connectHintLabel;
    juce::TextButton retryButton;

    FilesDatabase filesDatabase;

    // The workers record in the database and answer through the web view, so they must go before either.
    std::unique_ptr<DownloadThread> downloadThread;
    std::unique_ptr<BinarySendThread> binarySendThread;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginEditor)
};
