extern "C" const char* __tsan_default_suppressions()
{
    // JUCE's transfer thread, on which no code of ours runs. It publishes its progress and outcome in
    // plain variables that its interface has us poll, and tests the stream's handle without the lock
    // under which a cancel clears it.
    return "race:juce::FallbackDownloadTask::run\n";
}
