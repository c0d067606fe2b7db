#include "tests/support/DownloadFixture.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
/** While set, this plays the disk for a download's temporary file, and gives whether it could be written. */
std::function<bool (const juce::File&)> onForcedWrite;
} // namespace

// In this program, JUCE calls this in place of the C library's.
extern "C" int fsync (int fd)
{
    const auto file = juce::File ("/proc/self/fd/" + juce::String (fd)).getLinkedTarget();

    if (file.hasFileExtension ("part") && onForcedWrite != nullptr && ! onForcedWrite (file))
        return errno = EIO, -1;

    return static_cast<int> (syscall (SYS_fsync, fd));
}

TEST_F (Download, TakesTheTargetsNameOnlyOnceItIsOnTheDisk)
{
    const HttpServer server ({ { "/sound", HttpServer::whole (200, "later") } });

    const auto downloadToDisk = [&] (bool diskWorks)
    {
        Strings forced;

        const auto disk = [&] (const juce::File& file)
        {
            EXPECT_EQ (readFile (target), "earlier");
            forced.push_back (readFile (file));
            return diskWorks;
        };

        const juce::ScopedValueSetter<decltype (onForcedWrite)> standIn (onForcedWrite, disk);
        const auto result = download (server.url ("/sound"), target);
        EXPECT_EQ (forced, Strings { "later" });
        return result;
    };

    EXPECT_EQ (downloadToDisk (false), failed);
    EXPECT_EQ (output, "Download failed");
    expectLibraryUntouched();

    EXPECT_EQ (downloadToDisk (true), Strings { pathOf (target) });
    EXPECT_EQ (readFile (target), "later");
}

TEST_F (Download, AFileCutShortOnDiskIsAFailure)
{
    // The body fits into JUCE's write buffer, so the only write is the last one, whose result JUCE drops.
    const HttpServer server ({ { "/sound", HttpServer::whole (200, std::string (20'000, 'x')) } });

    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    const rlimit fullDisk { 15'000, usual.rlim_max };

    std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &fullDisk);
    const auto result = download (server.url ("/sound"), target);
    setrlimit (RLIMIT_FSIZE, &usual);

    EXPECT_EQ (result, failed);
    expectLibraryUntouched();
}

TEST_F (Download, AStopRequestEndsTheWaitForASilentServer)
{
    const HttpServer server ({ { "/silence", { "", "" } } });
    start (server.url ("/silence"), target);
    ASSERT_TRUE (server.waitUntilStalled());

    worker->signalThreadShouldExit();
    EXPECT_EQ (finish(), unanswered);
    expectLibraryUntouched();
}

TEST_F (Download, ARedirectCannotLeadToAnotherProtocol)
{
    juce::StreamingSocket ftpServer;
    ASSERT_TRUE (ftpServer.createListener (0, "127.0.0.1"));
    const auto location = "Location: ftp://127.0.0.1:" + std::to_string (ftpServer.getBoundPort()) + "/x\r\n";
    const HttpServer server ({ { "/to-ftp", { HttpServer::head (302, 0, location) } } });

    EXPECT_EQ (download (server.url ("/to-ftp"), target), unanswered);
    EXPECT_EQ (ftpServer.waitUntilReady (true, 0), 0);
}

// This takes the full 30 seconds. It cannot run under Wine, whose WinINet ignores the limit that JUCE sets.
TEST_F (Download, GivesUpOnASilentServer)
{
    const HttpServer server ({ { "/silence", { "", "" } } });
    start (server.url ("/silence"), target);

    EXPECT_EQ (finish (120'000), unanswered);
    expectLibraryUntouched();
}
