/*
 * Runs FilesDatabase on a real SQLite file and compares its results, its printed lines and the
 * files on disk. The fixture owns the temporary home, so a database is constructed inside a test's
 * body, once that home exists. Where a test needs a different schema, a lock or a look at the raw
 * file, it goes past the class through a second connection.
 */
#include "library/FilesDatabase.h"
#include "tests/support/OtherConnection.h"
#include "tests/support/TemporaryHome.h"

#include <future>

namespace
{
class Database : public testing::Test
{
protected:
    // The file has to be real, because getFilesOnDisk drops an entry whose path names no file.
    std::string makeFile (const std::string& name) const
    {
        return pathOf (writeFile (home.library.getChildFile (juce::String (name)), "sound"));
    }

    std::string rootLine() const { return "User root: " + pathOf (home.library) + "\n"; }

    TemporaryHome home;
};
} // namespace

TEST_F (Database, IsCreatedInTheMusicFolderAndOutlastsTheWindow)
{
    // The temporary object closes its connection at the end of the statement, so the later ones
    // must find the entry on disk.
    EXPECT_EQ (outputOf ([] { FilesDatabase().addEntry ("id", "path"); }), rootLine() + "Added key value: id, path\n");
    EXPECT_EQ (outputOf ([] { FilesDatabase(); }), rootLine());
    EXPECT_EQ (FilesDatabase().getValue ("id"), "path");
    EXPECT_EQ (FilesDatabase().getUserRoot(), home.library);

    OtherConnection other (home.library);
    // SQLite makes an index for the primary key and stores no SQL for it, hence the NOT NULL
    // filter. The stored text also loses IF NOT EXISTS.
    EXPECT_EQ (other.execute ("SELECT sql FROM sqlite_master WHERE sql NOT NULL"),
               Strings { "CREATE TABLE files_table (key TEXT PRIMARY KEY,value TEXT NOT NULL)" });
    EXPECT_EQ (other.execute ("PRAGMA journal_mode"), Strings { "delete" });
}

TEST_F (Database, KeepsAnyIdentifierAsItIs)
{
    FilesDatabase database;
    // The two spellings of "kick" must stay apart, the quote would end a literal if the text were
    // pasted into the SQL, and "%s%n" would do harm as a format string.
    const Strings keys { "kick", "KICK", "", "clé 鼓 🥁", "'); DROP TABLE files_table; --", "%s%n" };
    Strings paths;

    // The name is built before the path is appended, so the files run from é'0 to é'5.
    for (const auto& key : keys)
        database.addEntry (key, paths.emplace_back (makeFile ("é'" + std::to_string (paths.size()))));

    EXPECT_EQ (toStrings (database.getFilesOnDisk()), keys);

    for (size_t i = 0; i < keys.size(); ++i)
    {
        EXPECT_EQ (database.getValue (keys[i]), paths[i]);
        database.deleteFile (keys[i]);
        EXPECT_FALSE (juce::File (juce::String (paths[i])).exists()) << keys[i];
    }
}

TEST_F (Database, ListsOnlyFilesThatExistWithTheLatestLast)
{
    FilesDatabase database;
    const auto a = makeFile ("a"), b = makeFile ("b"), folder = pathOf (home.library);

    database.addEntry ("again", a);
    database.addEntry ("once", a);
    database.addEntry ("gone", a + "x");
    database.addEntry ("folder", folder);
    // This moves "again" behind the others. The rows are now once, gone, folder, again, and each
    // is printed before the check that drops "gone" and "folder".
    database.addEntry ("again", b);

    Strings listed;
    EXPECT_EQ (outputOf ([&] { listed = toStrings (database.getFilesOnDisk()); }),
               "Found Key: once, Value: " + a + "\nFound Key: gone, Value: " + a + "x\n"
                   + "Found Key: folder, Value: " + folder + "\nFound Key: again, Value: " + b + "\n");
    EXPECT_EQ (listed, (Strings { "once", "again" }));
}

TEST_F (Database, DeletingTakesTheFileButNeverARowOrAFolder)
{
    FilesDatabase database;
    const auto file = makeFile ("a");
    // It must be empty: JUCE could not delete a full folder anyway, so the test would prove
    // nothing.
    const auto folder = home.library.getChildFile ("empty");
    ASSERT_TRUE (folder.createDirectory());

    database.addEntry ("file", file);
    database.addEntry ("folder", pathOf (folder));

    EXPECT_EQ (outputOf ([&] { database.deleteFile ("unknown"); }), "Key not found\n");
    EXPECT_EQ (toStrings (database.getFilesOnDisk()), Strings { "file" });

    database.deleteFile ("file");
    database.deleteFile ("folder");

    EXPECT_TRUE (database.getFilesOnDisk().isEmpty());
    EXPECT_EQ (database.getValue ("file"), file);
    EXPECT_TRUE (folder.isDirectory());
}

TEST_F (Database, OneThatIsUnusableKnowsNoFilesAndIsLeftAlone)
{
    // In the first case a plain file stands where the library's parent folder belongs, so the open
    // fails. In the second the open succeeds, and the junk is noticed only when the table is to be
    // created.
    const std::tuple<juce::File, std::string, std::string> cases[] {
        { home.library.getParentDirectory(), "Can't open database: ", "unable to open database file" },
        { home.library.getChildFile ("selvane-files.db"), "Error executing query: ", "file is not a database" },
    };

    for (const auto& [obstacle, firstLine, reason] : cases)
    {
        SCOPED_TRACE (reason);
        const std::string content (2000, '?');
        writeFile (obstacle, content);

        testing::internal::CaptureStdout();
        {
            // Scoped so that the connection is closed before the obstacle is read back and
            // deleted.
            FilesDatabase database;
            database.addEntry ("id", "path");
            EXPECT_TRUE (database.getFilesOnDisk().isEmpty());
            EXPECT_EQ (database.getValue ("id"), "");
        }
        const juce::String output (testing::internal::GetCapturedStdout());

        // One line each from addEntry, getFilesOnDisk and getValue; the last prints no reason. The
        // asterisks stand for SQLite's own wording.
        const auto expected =
            rootLine() + firstLine + reason
            + "\nFailed to prepare statement: *\nFailed to prepare statement: *\nFailed to prepare statement\n";
        EXPECT_TRUE (output.matchesWildcard (juce::String (expected), false)) << output;
        EXPECT_EQ (readFile (obstacle), content);
        obstacle.deleteFile();
    }
}

TEST_F (Database, ARowWithANullCountsAsMissing)
{
    // Made first and without constraints, this table survives CREATE TABLE IF NOT EXISTS and can
    // hold the nulls that the usual one refuses.
    OtherConnection (home.library)
        .execute ("CREATE TABLE files_table (key, value);"
                  "INSERT INTO files_table VALUES (NULL, '"
                  + makeFile ("a") + "'), ('no value', NULL);");
    FilesDatabase database;
    database.addEntry ("good", makeFile ("b"));

    EXPECT_EQ (toStrings (database.getFilesOnDisk()), Strings { "good" });
    EXPECT_EQ (outputOf ([&] { database.deleteFile ("no value"); }), "Key not found\n");
}

TEST_F (Database, WaitsForAnotherInstanceButNotForEver)
{
    FilesDatabase database;
    const auto path = makeFile ("a");
    OtherConnection other (home.library);

    // Starts the call on another thread, sees it still waiting after 200 ms, then releases the
    // lock well within the two seconds that the database allows. An exclusive lock is needed to
    // hold up readers as well.
    const auto runWhileBrieflyLocked = [&] (auto call)
    {
        other.execute ("BEGIN EXCLUSIVE");
        auto result = std::async (std::launch::async, call);
        EXPECT_EQ (result.wait_for (std::chrono::milliseconds (200)), std::future_status::timeout);
        other.execute ("COMMIT");
        return result.get();
    };

    runWhileBrieflyLocked ([&] { database.addEntry ("id", path); });
    EXPECT_EQ (toStrings (runWhileBrieflyLocked ([&] { return database.getFilesOnDisk(); })), Strings { "id" });

    // This lock is not released, so addEntry uses up its whole timeout on this thread and gives
    // up.
    other.execute ("BEGIN EXCLUSIVE");
    EXPECT_EQ (outputOf ([&] { database.addEntry ("late", path); }), "Failed to insert data\n");
}

TEST_F (Database, AWorkerCanRecordWhileTheWindowLists)
{
    FilesDatabase database;
    const auto path = makeFile ("a");
    constexpr auto numEntries = 20;

    const auto record = [&]
    {
        for (auto i = 0; i < numEntries; ++i)
            database.addEntry (std::to_string (i), path);
    };

    // The future must be kept: destroying it waits for the worker, which would put the recording
    // before the listing. Being declared last, it is also joined before the database goes.
    const auto recording = std::async (std::launch::async, record);
    EXPECT_TRUE (waitUntil ([&] { return database.getFilesOnDisk().size() == numEntries; }));
}
