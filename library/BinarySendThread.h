#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

#include <string>

/** Reads one file on a thread of its own, and answers with an array of its bytes, each from -128 to 127.

    The completion is called exactly once, on that thread, with the whole file or with the empty array:
    a file that is missing, too large or unreadable, and a read that is stopped, all give the latter.
*/
class BinarySendThread final : public juce::Thread
{
public:
    /** On its way to the page, each byte of an answer costs the host about 50. Around this size the
        answer also outgrows the longest string that the browser engine can hold.
    */
    static constexpr juce::int64 maxFileSize = 128 * 1024 * 1024;

    /** The path is UTF-8, and may be empty. */
    BinarySendThread (const std::string& pathToRead, juce::WebBrowserComponent::NativeFunctionCompletion completion);

    /** Stops a read that is still running, and waits for it. */
    ~BinarySendThread() override;

    void run() override;

private:
    juce::Array<juce::var> readBytes() const;

    const std::string filePath;
    const juce::WebBrowserComponent::NativeFunctionCompletion onComplete;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BinarySendThread)
};
