/*
 * Shows the web page, or an overlay while it cannot be reached, and answers the calls that the
 * page makes by name. The options built by createBridge tie each name to a handler, which runs
 * once the page calls. Short requests are answered on the spot from the database, while reads and
 * downloads go to a worker thread that holds the page's completion and calls it when done. There
 * is one slot for each kind of worker, and a new request stops the worker in its slot before
 * taking its place. Page paths and links go through the page rules before a download is written or
 * an address opened.
 */
#include "editor/PluginEditor.h"

#include "editor/PageRules.h"

#include <cstdio>

namespace
{
/** An argument that the page left out reads as the empty text. */
std::string getText (const juce::Array<juce::var>& arguments, int index)
{
    // JUCE's array gives a default value for an index out of range, so the handlers need not check
    // how many arguments came.
    return arguments[index].toString().toStdString();
}

/** There is no time limit, after which JUCE would kill the thread and leave the host with its locks.
    Waiting cannot deadlock, as a worker's answer is only queued for the message thread.
*/
void stopAndWait (juce::Thread* worker)
{
    // The slot is null until the page makes its first request of that kind.
    if (worker != nullptr)
        worker->stopThread (-1);
}

template <typename Worker>
void replaceWorker (std::unique_ptr<Worker>& slot, std::unique_ptr<Worker> worker)
{
    // The old worker must have ended before the new one starts, or two downloads could be putting
    // the same file in place at once. A download cut short this way still answers its own call,
    // with the empty text. The message thread is blocked meanwhile; a transfer notices the request
    // at its next poll.
    stopAndWait (slot.get());
    slot = std::move (worker);
    slot->startThread();
}

void setUpLabel (juce::Label& label, const juce::String& text, juce::Colour colour, float fontHeight)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, colour);
    label.setFont (juce::FontOptions (fontHeight));
    label.setJustificationType (juce::Justification::centred);
}
} // namespace

PluginEditor::PluginEditor (PluginProcessor& owner)
    : AudioProcessorEditor (owner),
      processorRef (owner),
      webView (createBridge())
{
    const juce::Colour overlayColour (22, 22, 22);
    offlineBackground.setFill (juce::FillType (overlayColour));

    setUpLabel (noConnectionLabel, "No internet connection", juce::Colours::white, 28.0f);
    setUpLabel (connectHintLabel, "Please connect to the internet in order to use Selvane by Pellimor",
                juce::Colours::whitesmoke, 18.0f);

    retryButton.setButtonText ("retry");
    retryButton.setColour (juce::TextButton::buttonColourId, overlayColour);
    // Loading reports the page as available straight away, so the overlay disappears at the click
    // and comes back only if another network error follows.
    retryButton.onClick = [this]
    {
        webView.loadPluginPage();
    };

    offlineOverlay.addAndMakeVisible (offlineBackground);
    offlineOverlay.addAndMakeVisible (noConnectionLabel);
    offlineOverlay.addAndMakeVisible (connectHintLabel);
    offlineOverlay.addAndMakeVisible (retryButton);

    addAndMakeVisible (offlineOverlay);
    // Added without being shown, unlike the overlay; pageLoadStatusChanged makes it visible.
    addChildComponent (webView);

    // The listener has to be set before the load, which calls it at once. In the other order that
    // call would be lost and the web view would stay hidden.
    webView.setPageLoadListener (this);
    webView.loadPluginPage();

    // Comes last because it triggers resized(), which lays out the children added above.
    setSize (950, 660);
}

PluginEditor::~PluginEditor()
{
    // This body runs before any member is destroyed, so a worker that is still finishing can use
    // the database and its completion.
    stopAndWait (downloadThread.get());
    stopAndWait (binarySendThread.get());
}

void PluginEditor::resized()
{
    const auto bounds = getLocalBounds();

    offlineBackground.setRectangle (bounds.toFloat());
    webView.setBounds (bounds);
    offlineOverlay.setBounds (bounds);

    // At 950 by 660 the top is 220, the gap 33 and the unit 36. The title then covers 220 to 248,
    // the hint 281 to 299, and the button starts at 332, 108 wide, with its left edge at 421. Each
    // item is placed from the bottom of the one before, so their order matters.
    const auto top = getHeight() / 3;
    const auto gap = getHeight() / 20;
    const auto unit = getHeight() / 18;

    noConnectionLabel.setBounds (0, top, getWidth(), static_cast<int> (noConnectionLabel.getFont().getHeight()));
    connectHintLabel.setBounds (0, noConnectionLabel.getBottom() + gap, getWidth(),
                                static_cast<int> (connectHintLabel.getFont().getHeight()));
    retryButton.setBounds ((getWidth() - 3 * unit) / 2, connectHintLabel.getBottom() + gap, 3 * unit, unit);
}

void PluginEditor::pageLoadStatusChanged (bool pageAvailable)
{
    // The two are always switched together, so that exactly one of them shows.
    webView.setVisible (pageAvailable);
    offlineOverlay.setVisible (! pageAvailable);
}

//==============================================================================
juce::WebBrowserComponent::Options PluginEditor::createBridge()
{
    // This runs before the members exist, so it must do no more than capture the editor.
    const auto forwardTo = [this] (void (PluginEditor::*handler) (const Arguments&, Completion))
    {
        // Binds only the member pointer and the editor's address; the arguments and the completion
        // are supplied with each call.
        return std::bind_front (handler, this);
    };

    // The names are what the page calls, so changing one here means changing it in the page too.
    // dragStart is an event and not a function, and so has no completion to answer.
    return juce::WebBrowserComponent::Options()
        .withEventListener ("dragStart", [this] (juce::var payload) { handleDragStart (payload); })
        .withNativeFunction ("downloadFile", forwardTo (&PluginEditor::handleDownloadFile))
        .withNativeFunction ("getFilesOnDisk", forwardTo (&PluginEditor::handleGetFilesOnDisk))
        .withNativeFunction ("getFileBinary", forwardTo (&PluginEditor::handleGetFileBinary))
        .withNativeFunction ("getFileBinaryFromPath", forwardTo (&PluginEditor::handleGetFileBinaryFromPath))
        .withNativeFunction ("deleteFile", forwardTo (&PluginEditor::handleDeleteFile))
        .withNativeFunction ("openLinkInBrowser",
                             [this] (const Arguments& arguments, Completion) { handleOpenLinkInBrowser (arguments); })
        .withNativeFunction ("getPluginVersion", forwardTo (&PluginEditor::handleGetPluginVersion));
}

void PluginEditor::handleDragStart (juce::var payload)
{
    // A payload without the property gives the empty text, which is then looked up like any other
    // id.
    const auto fileId = payload.getProperty ("fileId", "").toString().toStdString();
    std::printf ("Drag started on file id: %s\n", fileId.c_str());

    const auto path = filesDatabase.getValue (fileId);

    if (path.empty())
    {
        std::printf ("ERROR: trying to drag a non existing file id %s\n", fileId.c_str());
        return;
    }

    // The receiving program may only copy, so the library keeps its file and the database entry
    // stays true.
    constexpr auto canMoveFiles = false;
    performExternalDragDropOfFiles (juce::StringArray (juce::String (path)), canMoveFiles, &webView);
}

void PluginEditor::handleDownloadFile (const Arguments& arguments, Completion completion)
{
    const auto url = getText (arguments, 0);
    const auto fileId = getText (arguments, 1);
    const auto relativePath = getText (arguments, 2);

    const auto libraryFolder = filesDatabase.getUserRoot();
    // Judged before any folder is made, so a refused path leaves no trace on the disk. For
    // drums/kick.wav the folder drums is created below, and the worker then writes the file into
    // it.
    const auto target = resolveDownloadTarget (libraryFolder, relativePath);

    if (! target.has_value())
    {
        // The worker answers a failed transfer with the same empty text, so the page sees a
        // refusal as a failed download.
        completion (juce::String());
        return;
    }

    // Should this fail, the worker finds that it cannot create its file.
    resolveDownloadFolder (libraryFolder, relativePath).createDirectory();

    replaceWorker (downloadThread,
                   std::make_unique<DownloadThread> (url, fileId, *target, std::move (completion), filesDatabase));
}

void PluginEditor::handleGetFilesOnDisk (const Arguments&, Completion completion)
{
    completion (filesDatabase.getFilesOnDisk());
}

void PluginEditor::handleGetFileBinary (const Arguments& arguments, Completion completion)
{
    // An empty path, which handleDragStart takes for an unknown id, needs no check here: the
    // worker answers it with the empty array.
    const auto path = filesDatabase.getValue (getText (arguments, 0));
    // The slot is shared with handleGetFileBinaryFromPath, so a request to either one stops a read
    // begun by the other.
    replaceWorker (binarySendThread, std::make_unique<BinarySendThread> (path, std::move (completion)));
}

void PluginEditor::handleGetFileBinaryFromPath (const Arguments& arguments, Completion completion)
{
    replaceWorker (binarySendThread,
                   std::make_unique<BinarySendThread> (getText (arguments, 0), std::move (completion)));
}

void PluginEditor::handleDeleteFile (const Arguments& arguments, Completion completion)
{
    filesDatabase.deleteFile (getText (arguments, 0));
    // The void value carries no verdict; it only tells the page that the deletion call has
    // returned.
    completion (juce::var());
}

void PluginEditor::handleOpenLinkInBrowser (const Arguments& arguments)
{
    // A link that is not accepted is dropped silently, and nothing is opened.
    if (const auto link = resolveLink (getText (arguments, 0)))
        link->launchInDefaultBrowser();
}

void PluginEditor::handleGetPluginVersion (const Arguments&, Completion completion)
{
    completion (JucePlugin_VersionString);
}
