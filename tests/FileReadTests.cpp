/*
 * Runs BinarySendThread on real files and checks the array that it answers with: one signed number
 * per byte, or nothing in it if the file could not be read whole or the worker was stopped. The
 * tests go through read, which starts a worker, may stop it, waits for its end and insists on
 * exactly one answer. The last check calls run itself.
 */
#include "library/BinarySendThread.h"
#include "tests/support/Helpers.h"
#include "tests/support/TemporaryHome.h"

#include <filesystem>

namespace
{
class FileRead : public testing::Test
{
protected:
    /** The one answer of a read, which is stopped after the given time if there is one. */
    static juce::var read (const std::string& path, std::optional<int> stopAfterMs = {})
    {
        Answers answers;
        BinarySendThread worker (path, answers.completion());
        worker.startThread();

        // The wait returns false only when the time runs out, so a worker that finishes sooner is
        // not stopped.
        if (stopAfterMs.has_value() && ! worker.waitForThreadToExit (*stopAfterMs))
            worker.signalThreadShouldExit();

        EXPECT_TRUE (worker.waitForThreadToExit (60'000));
        EXPECT_EQ (answers.get().size(), 1u);
        EXPECT_TRUE (answers.get().at (0).isArray());
        return answers.get().at (0);
    }

    std::string makeFileOfSize (const char* name, std::uintmax_t size) const
    {
        const auto path = pathOf (writeFile (home.folder.getChildFile (name), ""));
        // Growing a file this way fills it with zeros without writing them here. The u8string
        // keeps the path UTF-8 on Windows too.
        std::filesystem::resize_file (std::u8string (path.begin(), path.end()), size);
        return path;
    }

    TemporaryHome home;
};
} // namespace

TEST_F (FileRead, GivesEachByteAsASignedNumber)
{
    // The length is given because the first byte is zero. 0x80 is 128, which as a signed byte is
    // 128 - 256 = -128; 0xff gives -1.
    const auto file = writeFile (home.folder.getChildFile ("bytes"), { "\x00\x7f\x80\xff\r\n\x1a", 7 });

    for (const auto& path : { pathOf (file), file.getFullPathName().replaceCharacter ('\\', '/').toStdString() })
        EXPECT_EQ (juce::JSON::toString (read (path), true), "[0, 127, -128, -1, 13, 10, 26]") << path;
}

TEST_F (FileRead, WhatCannotBeReadWholeGivesTheEmptyArrayInSilence)
{
    // The kernel announces 4096 bytes for this file and delivers a few. Wine can reach it too.
    const std::string endsEarly = "/sys/devices/system/cpu/online";
    // Checks the premise: without a shortfall, this file would be no case of an early end.
    ASSERT_GT (juce::File (endsEarly).getSize(), juce::File (endsEarly).loadFileAsString().length());

    const Strings paths { "",
                          pathOf (home.folder),
                          pathOf (home.folder.getChildFile ("missing")),
                          makeFileOfSize ("empty", 0),
                          makeFileOfSize ("too large", 80 * 1024 * 1024 + 1),
                          endsEarly };

    for (const auto& path : paths)
        EXPECT_EQ (outputOf ([&] { EXPECT_EQ (read (path).size(), 0); }), "") << path;
}

TEST_F (FileRead, AStoppedOneNeverAnswersWithPartOfTheFile)
{
    constexpr auto size = 4'000'000;
    const auto path = makeFileOfSize ("large", size);

    // Ever later stops land in the load, then in the conversion, and at last come too late.
    for (auto stopAfterMs = 0;; stopAfterMs += 1 + stopAfterMs / 3)
    {
        // The delay grows by about a third: 0, 1, 2, 3, 5, 7, 10 ms. The first answer with content
        // must be complete, and it ends the loop.
        if (const auto numBytes = read (path, stopAfterMs).size(); numBytes != 0)
        {
            EXPECT_EQ (numBytes, size);
            break;
        }

        ASSERT_LT (stopAfterMs, 60'000);
    }

    Answers answers;
    BinarySendThread worker (path, answers.completion());
    // run is called directly because startThread would clear the stop signal.
    worker.signalThreadShouldExit();
    worker.run();
    EXPECT_EQ (answers.get().at (0).size(), 0) << "a stop that came first must be obeyed";
}
