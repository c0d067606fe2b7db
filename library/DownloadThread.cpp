#include "library/DownloadThread.h"

#include <cstdio>

namespace
{
constexpr int pollIntervalMs = 5;

/** The name is short and owes nothing to the target's, which may already be as long as a name can be. */
juce::File getUniqueSibling (const juce::File& file)
{
    const auto name = juce::String::toHexString (juce::Random().nextInt64());
    return file.getParentDirectory().getNonexistentChildFile (name, ".part");
}

/** JUCE's own verdict is not enough: it takes an error page for a download, and misses a failed last write. */
bool hasSucceeded (const juce::URL::DownloadTask& task)
{
    if (! task.isFinished() || task.hadError())
        return false;

    return task.statusCode() / 100 == 2 && task.getTargetLocation().getSize() == task.getLengthDownloaded();
}

/** SQLite forces the row to the disk. Without the same for the file, a power cut leaves it listed but empty. */
bool forceToDisk (const juce::File& file)
{
    juce::FileOutputStream stream (file);
    stream.flush();
    return stream.getStatus().wasOk();
}

bool putInPlace (const juce::TemporaryFile& file)
{
    // A folder may have taken the name during the transfer, and replacing it would take its contents along.
    return ! file.getTargetFile().isDirectory() && file.overwriteTargetFileWithTemporary();
}
} // namespace

DownloadThread::DownloadThread (const std::string& urlToDownload,
                                const std::string& idToRecord,
                                juce::File fileToWrite,
                                juce::WebBrowserComponent::NativeFunctionCompletion completion,
                                FilesDatabase& database)
    : Thread ("DownloadThread"),
      url (urlToDownload),
      fileId (idToRecord),
      targetFile (std::move (fileToWrite)),
      filesDatabase (database),
      onComplete (std::move (completion))
{
}

DownloadThread::~DownloadThread()
{
    stopThread (-1);
}

void DownloadThread::run()
{
    // The body goes to a sibling file first, so a failed transfer cannot cost the user the copy they
    // already have. It is declared before the task because it can only be deleted once that has let go.
    const juce::TemporaryFile partial (targetFile, getUniqueSibling (targetFile));
    std::unique_ptr<juce::URL::DownloadTask> task;

    if (! targetFile.isDirectory())
        task = juce::URL (juce::String (url)).downloadToFile (partial.getFile(), juce::URL::DownloadTaskOptions());

    if (task == nullptr)
    {
        std::printf ("Download task could not be created\n");
        return;
    }

    while (! task->isFinished() && ! threadShouldExit())
        sleep (pollIntervalMs);

    std::string answer;

    if (hasSucceeded (*task) && forceToDisk (partial.getFile()) && putInPlace (partial))
    {
        answer = targetFile.getFullPathName().toStdString();
        std::printf ("Downloaded file in %s\n", answer.c_str());
        filesDatabase.addEntry (fileId, answer);
    }
    else
    {
        std::printf ("Download failed");
    }

    onComplete (juce::String (answer));
}
