#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

// This program's allocator is glibc's own with a counter in front, which is why it is a program of its own.
namespace
{
thread_local int numAllocations = 0;
}

extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);

    void* malloc (size_t size) noexcept
    {
        return ++numAllocations, __libc_malloc (size);
    }
    void* calloc (size_t count, size_t size) noexcept
    {
        return ++numAllocations, __libc_calloc (count, size);
    }
    void* realloc (void* block, size_t size) noexcept
    {
        return ++numAllocations, __libc_realloc (block, size);
    }
}

TEST (Processor, AllocatesNothingOnTheAudioThread)
{
    const auto atStart = numAllocations;
    PluginProcessor processor;
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;

    const auto beforeProcessing = numAllocations;
    processor.processBlock (buffer, midi);
    const auto afterProcessing = numAllocations;

    ASSERT_GT (beforeProcessing, atStart) << "the counter does not count";
    EXPECT_EQ (afterProcessing, beforeProcessing);
}
