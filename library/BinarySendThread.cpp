#include "library/BinarySendThread.h"

BinarySendThread::BinarySendThread (const std::string& pathToRead,
                                    juce::WebBrowserComponent::NativeFunctionCompletion completion)
    : Thread ("BinarySendThread"),
      filePath (pathToRead),
      onComplete (std::move (completion))
{
}

BinarySendThread::~BinarySendThread()
{
    stopThread (-1);
}

void BinarySendThread::run()
{
    onComplete (juce::var (readBytes()));
}

juce::Array<juce::var> BinarySendThread::readBytes() const
{
    const juce::File file { juce::String (filePath) };
    const auto size = file.getSize();

    // Pipes and devices report no size. They are not opened, as reading one might never end.
    if (size <= 0 || size > maxFileSize)
        return {};

    juce::MemoryBlock content;

    // If a download replaces the file just as it is opened, JUCE reads the old one to the new one's length.
    if (! file.loadFileAsData (content) || static_cast<juce::int64> (content.getSize()) != size)
        return {};

    juce::Array<juce::var> numbers;
    numbers.ensureStorageAllocated (static_cast<int> (size));

    for (const auto byte : content)
    {
        if (threadShouldExit())
            return {};

        numbers.add (static_cast<int> (static_cast<juce::int8> (byte)));
    }

    return numbers;
}
