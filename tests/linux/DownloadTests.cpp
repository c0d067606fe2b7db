#include "tests/support/DownloadFixture.h"

#include <csignal>
#include <sys/resource.h>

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
