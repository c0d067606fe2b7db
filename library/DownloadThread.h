#pragma once

#include "library/FilesDatabase.h"

#include <juce_gui_extra/juce_gui_extra.h>

/** Downloads one URL into one library file and records it, on a thread of its own.

    The completion is called on that thread: with the file's full path, or with the empty string if
    the download failed or was stopped. If the download cannot even be started, it is never called.
    Only a success changes the target file or its row.

    The target's folder must exist, and the database must outlive the worker.
*/
class DownloadThread final : public juce::Thread
{
public:
    DownloadThread (const std::string& urlToDownload,
                    const std::string& idToRecord,
                    juce::File fileToWrite,
                    juce::WebBrowserComponent::NativeFunctionCompletion completion,
                    FilesDatabase& database);

    /** Stops a download that is still running, and waits for it. */
    ~DownloadThread() override;

    void run() override;

private:
    const std::string url;
    const std::string fileId;
    const juce::File targetFile;
    FilesDatabase& filesDatabase;
    const juce::WebBrowserComponent::NativeFunctionCompletion onComplete;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DownloadThread)
};
