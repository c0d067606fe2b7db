// Just enough of a VST3 host to try the built module: it shows the editor and takes dropped files.
// It tells what it does on the standard output, which the browser tests read.

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdio>

namespace
{
void report (const juce::String& event)
{
    std::printf ("host: %s\n", event.toRawUTF8());
}

class Window final : public juce::DocumentWindow
{
public:
    Window (const juce::String& title, juce::Component* ownedContent, int x, std::function<void()> closeAction)
        : DocumentWindow (title, juce::Colours::darkgrey, closeButton, false),
          onClose (std::move (closeAction))
    {
        // Once on the desktop, a change of title bar replaces the window, and a script may have found the first.
        setUsingNativeTitleBar (true);
        // The constructor was told by its last argument not to do this, so that it can happen
        // here, after the title bar has been chosen.
        addToDesktop();

        // The window now deletes the content, and the true makes it take its size from it.
        setContentOwned (ownedContent, true);
        setTopLeftPosition (x, 50);
        setVisible (true);
    }

    // The action may destroy this very window, as toggleEditor does with the editor's. It is
    // therefore posted, as a copy, and runs once this call has returned.
    void closeButtonPressed() override { juce::MessageManager::callAsync (onClose); }

private:
    const std::function<void()> onClose;
};

class Track final : public juce::Component,
                    public juce::FileDragAndDropTarget
{
public:
    explicit Track (std::function<void()> toggleEditor)
    {
        dropArea.setJustificationType (juce::Justification::centred);
        dropArea.setColour (juce::Label::outlineColourId, juce::Colours::lightgrey);
        dropArea.setBounds (10, 50, 260, 240);
        addAndMakeVisible (dropArea);

        editorButton.onClick = std::move (toggleEditor);
        editorButton.setBounds (10, 10, 260, 30);
        addAndMakeVisible (editorButton);

        setSize (280, 300);
    }

    // JUCE sends the other drag calls only to a target that has said yes here.
    bool isInterestedInFileDrag (const juce::StringArray&) override { return true; }

    void fileDragEnter (const juce::StringArray&, int, int) override { report ("drag entered"); }

    void filesDropped (const juce::StringArray& paths, int, int) override
    {
        // Only the first path is shown in the label, while the report below names them all. An
        // index out of range gives the empty text, so an empty list is no danger.
        const juce::File file (paths[0]);
        const auto size = file.existsAsFile() ? juce::File::descriptionOfSizeInBytes (file.getSize()) : "missing";

        dropArea.setText (file.getFileName() + "\n" + size, juce::dontSendNotification);
        report ("dropped " + paths.joinIntoString (" and "));
    }

private:
    juce::TextButton editorButton { "Open or close Selvane" };
    juce::Label dropArea { {}, "Drop a sound here" };
};

class Host final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Host"; }
    const juce::String getApplicationVersion() override { return {}; }

    void initialise (const juce::String&) override
    {
        // Output to a pipe is normally held back until a buffer fills. Unbuffered, each line
        // reaches a waiting reader at once.
        std::setvbuf (stdout, nullptr, _IONBF, 0);

        const juce::File bundle (juce::String::fromUTF8 (SELVANE_BUNDLE));
        juce::OwnedArray<juce::PluginDescription> types;
        // This text stays if the bundle holds no plug-in; otherwise createInstanceFromDescription
        // puts its own reason in its place.
        juce::String error = "no plug-in found";
        format.findAllTypesForFile (types, bundle.getFullPathName());

        if (! types.isEmpty())
            plugin = format.createInstanceFromDescription (*types.getFirst(), 48000.0, 512, error);

        if (plugin == nullptr)
        {
            report ("cannot load " + bundle.getFullPathName() + ": " + error);
            setApplicationReturnValue (1);
            quit();
            // quit() only asks the message loop to end, so without the return the code below would
            // go on with a null plug-in. shutdown() still runs afterwards, and resetting what was
            // never made does nothing.
            return;
        }

        // Closing this window ends the program, while closing the editor's only toggles it. The
        // editor opens at x = 20 and this one at 1000, so that they stand side by side.
        trackWindow.emplace ("Host", new Track ([this] { toggleEditor(); }), 1000, quit);
        toggleEditor();
    }

    void shutdown() override
    {
        // The editor must be deleted before the plug-in that made it, so the plug-in goes last.
        editorWindow.reset();
        trackWindow.reset();
        plugin.reset();
    }

private:
    // Both the button in the track and the editor window's close button end up here, so each
    // opening and closing is reported in one place. The new window owns the editor it is given,
    // and resetting it deletes that editor.
    void toggleEditor()
    {
        if (editorWindow.has_value())
            editorWindow.reset();
        else
            editorWindow.emplace (plugin->getName(), plugin->createEditorIfNeeded(), 20, [this] { toggleEditor(); });

        report (editorWindow.has_value() ? "opened" : "closed");
    }

    juce::VST3PluginFormat format;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    std::optional<Window> trackWindow, editorWindow;
};
} // namespace

START_JUCE_APPLICATION (Host)
