/*
 * Gives the tests readable failure messages, file access in one call, captured output, polling
 * with a deadline, and a recorder for a worker's answers. Answers hands out a callback that
 * appends under a lock, and get copies the list under the same lock, so a test can read while a
 * worker still runs.
 */
#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

namespace juce
{
// GoogleTest finds this through the argument's namespace, so it must stay in juce.
inline void PrintTo (const String& text, std::ostream* out)
{
    *out << text.quoted();
}
inline void PrintTo (const File& file, std::ostream* out)
{
    *out << file.getFullPathName();
}
} // namespace juce

inline Strings toStrings (const juce::StringArray& array)
{
    Strings result;

    for (const auto& text : array)
        result.push_back (text.toStdString());

    return result;
}

inline std::string pathOf (const juce::File& file)
{
    return file.getFullPathName().toStdString();
}

inline juce::File writeFile (const juce::File& file, const std::string& content)
{
    EXPECT_TRUE (file.create().wasOk() && juce::FileOutputStream (file).write (content.data(), content.size()));
    return file;
}

inline std::string readFile (const juce::File& file)
{
    juce::MemoryBlock content;
    // The marker tells a missing file from an empty one, which gives an empty string.
    return file.loadFileAsData (content) ? std::string (content.begin(), content.end()) : "(unreadable)";
}

/** What the function prints on the standard output. */
template <typename Function>
std::string outputOf (Function&& function)
{
    testing::internal::CaptureStdout();
    function();
    return testing::internal::GetCapturedStdout();
}

/** False if the condition has not come true after a time that no healthy run comes near. */
template <typename Condition>
[[nodiscard]] bool waitUntil (Condition&& condition, std::chrono::seconds limit = std::chrono::seconds (20))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;

    // The condition is tried before the deadline, so it runs at least once even with a limit of
    // zero.
    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        juce::Thread::sleep (1);
    }

    return true;
}

/** Stands where the page would, and keeps every answer that a worker gives. */
class Answers
{
public:
    std::function<void (juce::var)> completion()
    {
        // The callback holds a bare pointer, so this object must outlive every worker that has it.
        return [this] (juce::var answer)
        {
            const std::scoped_lock lock (mutex);
            answers.push_back (std::move (answer));
        };
    }

    std::vector<juce::var> get() const
    {
        const std::scoped_lock lock (mutex);
        return answers;
    }

private:
    mutable std::mutex mutex;
    std::vector<juce::var> answers;
};
