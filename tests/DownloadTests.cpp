/*
 * Runs the download worker against a test HTTP server, then checks the answers, the printed lines
 * and what is left in the library. A download ends in one of three ways: answered with the path,
 * answered as failed, or not answered because it could not start. Most tests use download, which
 * runs one to its end; those that must act midway call start, step in while the server stalls, and
 * then call finish.
 */
#include "tests/support/DownloadFixture.h"
#include "tests/support/OtherConnection.h"

TEST_F (Download, ReplacesTheFileRecordsItAndAnswersWithItsPath)
{
    // Random bytes include zeros and line ends, so a body treated as text would come out changed.
    // The fixed seed repeats the same body on each run.
    std::string body (300'000, '\0');
    juce::Random (1).fillBitsRandomly (body.data(), body.size());

    // The redirect has a body of its own, "gone", which must not reach the file. The chunked
    // response sends two bytes and then one, giving "abc", and 299 is the last status that counts
    // as success.
    const HttpServer server (
        { { "/sound", HttpServer::whole (200, body) },
          { "/moved", { HttpServer::head (302, 4, "Location: /sound\r\n") + "gone" } },
          { "/chunked",
            { "HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n1\r\nc\r\n0\r\n\r\n" } },
          { "/299", HttpServer::whole (299, "odd") },
          { "/empty", HttpServer::whole (200, "") } });

    const std::pair<std::string, std::string> cases[] {
        { "/sound", body }, { "/chunked", "abc" }, { "/moved", body }, { "/299", "odd" }, { "/empty", "" }
    };

    for (const auto& [path, content] : cases)
    {
        SCOPED_TRACE (path);
        EXPECT_EQ (download (server.url (path), target), Strings { pathOf (target) });
        EXPECT_EQ (output, "Downloaded file in " + pathOf (target) + "\nAdded key value: " + id + ", " + pathOf (target)
                               + "\n");
        // Compared outside the macro, so that a mismatch does not print 300,000 bytes.
        EXPECT_TRUE (readFile (target) == content);
        // A partial file left behind would raise this count.
        EXPECT_EQ (countFiles(), 2);
    }

    const auto newFile = target.getSiblingFile ("new.wav");
    // The identifier is the same as before, so its row must now name the new path.
    EXPECT_EQ (download (server.url ("/299"), newFile), Strings { pathOf (newFile) });
    EXPECT_EQ (readFile (newFile), "odd");
    EXPECT_EQ (database.getValue (id), pathOf (newFile));
}

TEST_F (Download, ABadResponseFailsAndKeepsTheEarlierFile)
{
    // "/short" announces 1000 bytes and sends 7, "/ping" and "/pong" redirect to each other
    // without end, and "/no-response" hangs up without a status line. For "/to-404" the status
    // after the redirect decides.
    const HttpServer server ({ { "/404", HttpServer::whole (404, "<h1>Not found</h1>") },
                               { "/500", HttpServer::whole (500, "") },
                               { "/300", HttpServer::whole (300, "choose") },
                               { "/to-404", { HttpServer::head (302, 0, "Location: /404\r\n") } },
                               { "/ping", { HttpServer::head (302, 0, "Location: /pong\r\n") } },
                               { "/pong", { HttpServer::head (302, 0, "Location: /ping\r\n") } },
                               { "/short", { HttpServer::head (200, 1000) + "a start" } },
                               { "/no-body", { HttpServer::head (200, 1000) } },
                               { "/no-response", { "" } } });

    for (const auto* path : { "/404", "/500", "/300", "/to-404", "/ping", "/short", "/no-body", "/no-response" })
    {
        SCOPED_TRACE (path);
        EXPECT_EQ (download (server.url (path), target), failed);
        EXPECT_EQ (output, "Download failed");
        expectLibraryUntouched();
    }
}

TEST_F (Download, OneThatCannotStartIsNotAnsweredAndLeavesNothing)
{
    // Nothing listens on port 1, and the system never hands it to another test's server.
    const std::string refused = "http://127.0.0.1:1/";
    const auto localFile = juce::URL (target).toString (false).toStdString();

    const HttpServer server ({ { "/sound", HttpServer::whole (200, "new") },
                               { "/to-refused", { HttpServer::head (302, 0, "Location: " + refused + "\r\n") } } });
    const auto sound = server.url ("/sound");

    const auto emptyFolder = home.library.getChildFile ("loops");
    ASSERT_TRUE (emptyFolder.createDirectory());

    // The first six cases vary the address and the last three the target. The address without its
    // scheme and the local file's URL must be refused although both name something that exists.
    const std::pair<std::string, juce::File> cases[] {
        { refused, target },
        { server.url ("/to-refused"), target },
        { "", target },
        { "not an address", target },
        { sound.substr (std::strlen ("http://")), target },
        { localFile, target },
        { sound, emptyFolder },
        { sound, home.library },
        { sound, home.library.getChildFile ("missing/x.wav") },
    };

    for (const auto& [url, file] : cases)
    {
        SCOPED_TRACE (url + " into " + pathOf (file));
        EXPECT_EQ (download (url, file), unanswered);
        EXPECT_EQ (output, "Download task could not be created\n");
        // An empty folder is easily removed to make room for a file, so its survival is checked
        // separately.
        EXPECT_TRUE (emptyFolder.isDirectory());
        expectLibraryUntouched();
    }
}

TEST_F (Download, AStoppedOneIsAnsweredAtOnceAndKeepsTheEarlierFile)
{
    // The response promises a million bytes and stalls after 200,000, which keeps the worker in
    // mid-transfer until resume.
    HttpServer server ({ { "/stall", { HttpServer::head (200, 1'000'000) + std::string (200'000, 'x'), "" } } });
    start (server.url ("/stall"), target);

    const auto hasWrittenSomething = [this]
    {
        const auto files = target.getParentDirectory().findChildFiles (juce::File::findFiles, false);
        return std::ranges::any_of (files, [] (const auto& file) { return file.getSize() > 1000; });
    };

    ASSERT_TRUE (waitUntil (hasWrittenSomething));
    // The old content must stay until the whole body is there, since a stop or an error can still
    // come.
    EXPECT_EQ (readFile (target), "earlier");

    worker->signalThreadShouldExit();
    // Awaited before the server resumes, which shows that the answer does not depend on the rest
    // of the response.
    EXPECT_TRUE (waitUntil ([this] { return ! answers->get().empty(); }));

    // Wine cannot cancel a read that is under way, so there the worker returns only when the server hangs up.
    server.resume();
    EXPECT_EQ (finish(), failed);
    expectLibraryUntouched();
}

TEST_F (Download, FailsIfTheFileCannotBePutInPlace)
{
    HttpServer server ({ { "/stall", { HttpServer::head (200, 4) + "ab", "cd" } } });
    const auto blocked = target.getSiblingFile ("blocked.wav");

    start (server.url ("/stall"), blocked);
    ASSERT_TRUE (server.waitUntilStalled());
    // A folder with a file in it takes the target's name during the stall. The transfer itself
    // then completes, so what fails is putting the result in place.
    const auto obstacle = writeFile (blocked.getChildFile ("mine.wav"), "mine");
    server.resume();

    EXPECT_EQ (finish(), failed);
    EXPECT_EQ (readFile (obstacle), "mine");
    EXPECT_TRUE (blocked.deleteRecursively());
    expectLibraryUntouched();
}

TEST_F (Download, ReplacesAFileThatIsBeingRead)
{
    const HttpServer server ({ { "/sound", HttpServer::whole (200, "new") } });
    {
        juce::FileInputStream reader (target);
        EXPECT_EQ (download (server.url ("/sound"), target), Strings { pathOf (target) });
        // Read after the download through a handle opened before it. Overwriting the file in place
        // would give "new" here.
        EXPECT_EQ (reader.readString(), "earlier");
    }

    EXPECT_EQ (readFile (target), "new");
    EXPECT_EQ (countFiles(), 2);
}

TEST_F (Download, AnswersWithThePathEvenIfItCannotBeRecorded)
{
    const HttpServer server ({ { "/sound", HttpServer::whole (200, "new") } });
    // The open database loses its table, so addEntry fails to prepare and prints that. It returns
    // nothing, so the worker still answers with the path.
    OtherConnection (home.library).execute ("DROP TABLE files_table");

    EXPECT_EQ (download (server.url ("/sound"), target), Strings { pathOf (target) });
    EXPECT_EQ (readFile (target), "new");
    EXPECT_EQ (database.getValue (id), "");
}
