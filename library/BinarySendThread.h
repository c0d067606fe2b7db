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
    /** The answer reaches the page as one string of JSON, in which a byte takes up to six characters. At this
        size that makes 503 million, and the longest string that WebView2's V8 can hold has 536,870,888.
    */
    static constexpr juce::int64 maxFileSize = 80 * 1024 * 1024;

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
