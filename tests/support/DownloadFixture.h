#pragma once

#include "library/DownloadThread.h"
#include "tests/support/Helpers.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TemporaryHome.h"

/** A library that already holds a good file, which every download here aims to replace. */
class Download : public testing::Test
{
protected:
    Download() { database.addEntry (id, pathOf (writeFile (target, "earlier"))); }

    void start (const std::string& url, const juce::File& file)
    {
        worker.reset();
        answers.emplace();
        worker.emplace (url, id, file, answers->completion(), database);
        ASSERT_TRUE (worker->startThread());
    }

    /** Waits for the worker to return, and gives all that it answered. */
    Strings finish (int timeoutMs = 20'000)
    {
        EXPECT_TRUE (worker->waitForThreadToExit (timeoutMs));
        Strings texts;

        for (const auto& answer : answers->get())
            texts.push_back (answer.isString() ? answer.toString().toStdString() : "(no string)");

        return texts;
    }

    /** Runs a download to its end, keeping what it printed in output. */
    Strings download (const std::string& url, const juce::File& file)
    {
        testing::internal::CaptureStdout();
        start (url, file);
        const auto texts = finish();
        output = testing::internal::GetCapturedStdout();
        return texts;
    }

    int countFiles() const { return home.folder.findChildFiles (juce::File::findFiles, true).size(); }

    void expectLibraryUntouched()
    {
        EXPECT_EQ (readFile (target), "earlier");
        EXPECT_EQ (database.getValue (id), pathOf (target));
        EXPECT_EQ (countFiles(), 2) << "only the database and the earlier file should be there";
    }

    const Strings failed { "" }, unanswered {};

    TemporaryHome home;
    FilesDatabase database;
    const std::string id = "clé 鼓";
    const juce::File target = home.library.getChildFile (juce::String::fromUTF8 ("Größe/鼓 1.wav"));

    std::string output;
    std::optional<Answers> answers;
    std::optional<DownloadThread> worker;
};
