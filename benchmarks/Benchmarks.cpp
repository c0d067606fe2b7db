// Each piece of work is timed turn about with its floor, so that both meet the same machine.
// The figure to read is the ratio; the times are medians, in microseconds.

#include "library/BinarySendThread.h"
#include "library/DownloadThread.h"
#include "plugin/PluginProcessor.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TemporaryHome.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <future>
#include <iostream>

namespace
{
// The steady clock is used because it never jumps when the system time is set, so a difference
// cannot come out negative.
template <typename Function>
double secondsFor (Function&& function)
{
    const auto start = std::chrono::steady_clock::now();
    function();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, so the caller's times keep their order. Needs at least one value; with 15 it
// gives the one at index 7, the true middle, while an even count gives the upper of the two middle
// ones.
double median (std::vector<double> values)
{
    std::ranges::sort (values);
    return values[values.size() / 2];
}

/** Both functions do their work once and give the seconds that count. */
void compare (benchmark::State& state,
              double goal,
              const std::function<double()>& work,
              const std::function<double()>& floor)
{
    std::vector<double> workTimes, floorTimes;

    // The floor is run inside the measured loop, yet only the seconds given to SetIterationTime
    // count, because each benchmark below is registered with UseManualTime. Without that, the
    // floor's time would be added to the reported figure.
    for ([[maybe_unused]] auto iteration : state)
    {
        floorTimes.push_back (floor());
        workTimes.push_back (work());
        state.SetIterationTime (workTimes.back());
    }

    const auto workTime = median (workTimes), floorTime = median (floorTimes);
    // Work of 1300 us over a floor of 1000 us gives a ratio of 1.30, which is marked as missed
    // against a goal of 1.20. The mark is only text in the label: a missed goal neither stops the
    // run nor changes the exit code.
    state.SetLabel (juce::String::formatted ("%12.1f us, floor %12.1f us, ratio %5.2f, goal %.2f%s", workTime * 1e6,
                                             floorTime * 1e6, workTime / floorTime, goal,
                                             workTime / floorTime > goal ? " MISSED" : "")
                        .toStdString());
}

// Unlike an assertion, this also works in a release build. Nothing here catches the exception, so
// a failed check ends the whole run instead of leaving a figure for work that was not done.
void require (bool condition, const char* what)
{
    if (! condition)
        throw std::runtime_error (what);
}

/** From the worker's start to its answer, which is kept so that freeing it does not count. */
template <typename MakeWorker>
double secondsToAnswer (juce::var& answer, MakeWorker makeWorker)
{
    // Declared before the worker so that it is destroyed after it: the worker's destructor waits
    // for a thread that may still be inside the callback. The promise takes one value only, so a
    // worker may answer just once.
    std::promise<juce::var> promise;
    auto worker = makeWorker ([&] (juce::var result) { promise.set_value (std::move (result)); });
    // The comma keeps the order: the thread is started, then this one blocks until the answer
    // arrives. Making the worker and joining its thread fall outside the measured time.
    return secondsFor ([&] { worker.startThread(), answer = promise.get_future().get(); });
}

void processBlock (benchmark::State& state)
{
    PluginProcessor processor;
    juce::MidiBuffer midi;

    const auto timeBlocks = [&] (int numSamples)
    {
        // Allocated before the clock starts, so that only the calls themselves are measured.
        juce::AudioBuffer<float> buffer (2, numSamples);

        const auto process = [&]
        {
            // The reported time covers all 10,000 calls: 500 us would mean 50 ns for each block.
            for (auto block = 0; block < 10'000; ++block)
                processor.processBlock (buffer, midi);
        };

        return secondsFor (process);
    };

    const auto work = [&]
    {
        return timeBlocks (static_cast<int> (state.range()));
    };
    // The same work at the smallest block size, so the ratio shows how the cost grows with the
    // block. At 64 samples both sides do the same and it should be close to 1; the goal lets 8192
    // samples cost a fifth more.
    const auto floor = [&]
    {
        return timeBlocks (64);
    };
    compare (state, 1.2, work, floor);
}

void readTenMegabytes (benchmark::State& state)
{
    const TemporaryHome home;
    const auto file = home.folder.getChildFile ("sound");
    constexpr auto size = 10'000'000;
    file.replaceWithData (std::string (size, 'x').data(), size);

    const auto work = [&]
    {
        juce::var answer;
        const auto seconds =
            secondsToAnswer (answer, [&] (auto completion)
                             { return BinarySendThread (file.getFullPathName().toStdString(), completion); });
        // A failed read answers with the empty array, and does so quickly, so without this check
        // it would pass for a very good time.
        require (answer.size() == size, "the read failed");
        return seconds;
    };

    const auto floor = [&]
    {
        // Kept outside the timed function, as the worker's answer is, so that freeing ten million
        // values counts on neither side.
        juce::Array<juce::var> numbers;

        const auto loadAndFill = [&]
        {
            juce::MemoryBlock content;
            file.loadFileAsData (content);
            // The worker reserves its storage in the same way; growing step by step here would
            // make the floor slower and the ratio flattering.
            numbers.ensureStorageAllocated (size);

            for (const auto byte : content)
                numbers.add (static_cast<int> (byte));
        };

        return secondsFor (loadAndFill);
    };

    compare (state, 1.25, work, floor);
}

void downloadTwoHundredMegabytes (benchmark::State& state)
{
    const TemporaryHome home;
    FilesDatabase database;
    constexpr auto size = 200'000'000;
    const HttpServer server ({ { "/sound", HttpServer::whole (200, std::string (size, 'x')) } });
    const auto url = server.url ("/sound");
    const auto file = home.library.getChildFile ("sound");

    const auto checkAndDelete = [&] (double seconds)
    {
        // Runs after the clock has stopped, for work and floor alike. The size is compared first,
        // as the file is gone afterwards, and the deletion lets each run begin without a target to
        // replace.
        require (file.getSize() == size && file.deleteFile(), "the download failed");
        return seconds;
    };

    const auto work = [&]
    {
        juce::var answer;
        return checkAndDelete (secondsToAnswer (answer, [&] (auto completion)
                                                { return DownloadThread (url, "id", file, completion, database); }));
    };

    const auto bareDownload = [&]
    {
        const auto task = juce::URL (juce::String (url)).downloadToFile (file, juce::URL::DownloadTaskOptions());

        while (! task->isFinished())
            juce::Thread::sleep (1);

        // Opening an existing file this way keeps its contents. The worker also flushes its
        // finished file, so the floor has to pay for that too.
        juce::FileOutputStream (file).flush();
    };

    compare (state, 1.15, work, [&] { return checkAndDelete (secondsFor (bareDownload)); });
}

/** A library of its own, filled in one transaction where addEntry would wait for the disk each time. */
struct FilledLibrary
{
    explicit FilledLibrary (int rows)
        : numRows (rows)
    {
        const auto file = home.library.getChildFile ("sound");
        file.create();

        // The recursion counts from 1 up to numRows, giving the ids id1, id2 and so on, and every
        // row names the one file created above. Quotes in the path are doubled, as SQL text needs:
        // it's becomes it''s.
        const auto sql = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                         + juce::String (numRows) + ") " + "INSERT INTO files_table SELECT 'id' || i, '"
                         + file.getFullPathName().replace ("'", "''") + "' FROM n";

        sqlite3* db = nullptr;
        // A second connection beside that of the database member, closed again before any listing
        // is timed. The results are not looked at here; rows that are missing show up in
        // timeListing.
        sqlite3_open (home.library.getChildFile (FilesDatabase::fileName).getFullPathName().toRawUTF8(), &db);
        sqlite3_exec (db, sql.toRawUTF8(), nullptr, nullptr, nullptr);
        sqlite3_close (db);
    }

    double timeListing()
    {
        // The list is a temporary, so freeing it is part of the time here, unlike in
        // secondsToAnswer.
        return secondsFor ([this] { require (database.getFilesOnDisk().size() == numRows, "the listing is short"); });
    }

    // Members are built in this order and destroyed in reverse, so the home exists for as long as
    // the database does.
    const int numRows;
    const TemporaryHome home;
    FilesDatabase database;
};

void listHundredThousandRows (benchmark::State& state)
{
    // Ten times the rows should take about ten times as long, so the goal of 12 leaves a fifth to
    // spare. A listing whose cost grew with the square of the rows would come out near 100.
    FilledLibrary large (100'000), small (10'000);

    const auto work = [&]
    {
        return large.timeListing();
    };
    const auto floor = [&]
    {
        return small.timeListing();
    };
    compare (state, 12.0, work, floor);
}
} // namespace

// Doubling from 64 to 8192 gives eight block sizes. The iteration counts here and below are odd,
// so that the median is a time that stands exactly in the middle.
BENCHMARK (processBlock)
    ->Name ("processBlock x 10000")
    ->RangeMultiplier (2)
    ->Range (64, 8192)
    ->Iterations (501)
    ->UseManualTime()
    ->Unit (benchmark::kMicrosecond);
BENCHMARK (readTenMegabytes)->Iterations (21)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (downloadTwoHundredMegabytes)->Iterations (15)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (listHundredThousandRows)->Iterations (15)->UseManualTime()->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);
    // By curl's convention the asterisk exempts every host from the proxy, and the 1 replaces a
    // value that the environment already has.
    setenv ("no_proxy", "*", 1);

    // The library's diagnostic lines are part of the work, but would bury the figures.
    require (std::freopen ("/dev/null", "w", stdout) != nullptr, "cannot silence the standard output");

    benchmark::ConsoleReporter reporter (benchmark::ConsoleReporter::OO_None);
    // The standard output leads nowhere by now, so the figures have to go to the error stream.
    reporter.SetOutputStream (&std::cerr);
    benchmark::RunSpecifiedBenchmarks (&reporter);
}
