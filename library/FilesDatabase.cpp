/*
 * Keeps a table of identifiers and file paths in an SQLite file inside the library folder. The
 * constructor makes the folder, opens the connection and creates the table; the calls that read or
 * record an entry each prepare a statement, bind its text, step it and finalize it on return.
 * Nothing is thrown for an SQLite error: a call that fails gives up or returns an empty result. No
 * lock is added around these calls, which lean on SQLite's own locking of the connection.
 */
#include "library/FilesDatabase.h"

#include <sqlite3.h>

#include <cstdio>

namespace
{
constexpr int busyTimeoutMs = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype (&sqlite3_finalize)>;

// A failed prepare leaves a null statement, so callers must compare with nullptr first. The
// statement has to be gone before the connection, which sqlite3_close will not close while one
// remains.
Statement prepare (sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2 (db, sql, -1, &statement, nullptr);
    return { statement, sqlite3_finalize };
}

void printPrepareFailure (sqlite3* db)
{
    // The message belongs to the connection: unlocked, the other thread's next call could free it under us.
    auto* mutex = db != nullptr ? sqlite3_db_mutex (db) : nullptr;

    // Entering a null mutex does nothing, and sqlite3_errmsg accepts a null connection, so neither
    // needs a check of its own.
    sqlite3_mutex_enter (mutex);
    std::printf ("Failed to prepare statement: %s\n", sqlite3_errmsg (db));
    sqlite3_mutex_leave (mutex);
}

/** The text is not copied, so it must outlive the statement. */
void bindText (const Statement& statement, int index, const std::string& text)
{
    sqlite3_bind_text (statement.get(), index, text.c_str(), -1, SQLITE_STATIC);
}

/** Null for an SQL NULL, which only a table made by other software can hold. */
const char* getText (const Statement& statement, int column)
{
    // The pointer belongs to the statement and dies with its next step or its end.
    return reinterpret_cast<const char*> (sqlite3_column_text (statement.get(), column));
}
} // namespace

FilesDatabase::FilesDatabase()
    : userRoot (juce::File::getSpecialLocation (juce::File::userMusicDirectory).getFullPathName()
                + "/Pellimor/Selvane User Library"),
      db (nullptr, sqlite3_close)
{
    userRoot.createDirectory();

    const auto folder = userRoot.getFullPathName().toStdString();
    std::printf ("User root: %s\n", folder.c_str());

    // Even a failed open hands back a connection, which has to be closed.
    sqlite3* connection = nullptr;
    const auto result = sqlite3_open ((folder + "/" + fileName).c_str(), &connection);
    db.reset (connection);

    if (result != SQLITE_OK)
    {
        std::printf ("Can't open database: %s\n", sqlite3_errmsg (db.get()));
        return;
    }

    // Set before the table is created, because another instance may already hold the lock at that
    // moment.
    sqlite3_busy_timeout (db.get(), busyTimeoutMs);
    createTable();
}

void FilesDatabase::addEntry (const std::string& key, const std::string& value)
{
    // Replacing deletes the old row and inserts a new one with the highest rowid. getFilesOnDisk
    // scans in rowid order, so "again", "once", "again" is listed as "once", "again".
    const auto statement = prepare (db.get(), "INSERT OR REPLACE INTO files_table (key, value) VALUES (?, ?);");

    if (statement == nullptr)
    {
        printPrepareFailure (db.get());
        return;
    }

    bindText (statement, 1, key);
    bindText (statement, 2, value);

    if (sqlite3_step (statement.get()) == SQLITE_DONE)
        std::printf ("Added key value: %s, %s\n", key.c_str(), value.c_str());
    else
        std::printf ("Failed to insert data\n");
}

juce::StringArray FilesDatabase::getFilesOnDisk()
{
    const auto statement = prepare (db.get(), "SELECT key, value FROM files_table;");

    if (statement == nullptr)
    {
        printPrepareFailure (db.get());
        return {};
    }

    juce::StringArray keys;

    while (sqlite3_step (statement.get()) == SQLITE_ROW)
    {
        const auto* key = getText (statement, 0);
        const auto* value = getText (statement, 1);

        if (key == nullptr || value == nullptr)
            continue;

        std::printf ("Found Key: %s, Value: %s\n", key, value);

        if (juce::File (juce::String::fromUTF8 (value)).existsAsFile())
            keys.add (juce::String::fromUTF8 (key));
    }

    return keys;
}

std::string FilesDatabase::getValue (const std::string& key)
{
    const auto statement = prepare (db.get(), "SELECT value FROM files_table WHERE key = ?;");

    if (statement == nullptr)
    {
        std::printf ("Failed to prepare statement\n");
        return {};
    }

    bindText (statement, 1, key);

    if (sqlite3_step (statement.get()) == SQLITE_ROW)
        if (const auto* value = getText (statement, 0))
            return value;

    std::printf ("Key not found\n");
    return {};
}

void FilesDatabase::deleteFile (const std::string& key)
{
    const juce::File file { juce::String (getValue (key)) };

    // juce::File::deleteFile would also remove an empty folder. An unknown identifier gives an
    // empty path, which fails this check too.
    if (file.existsAsFile())
        file.deleteFile();
}

bool FilesDatabase::executeQuery (const std::string& sql)
{
    char* message = nullptr;
    const auto result = sqlite3_exec (db.get(), sql.c_str(), nullptr, nullptr, &message);

    // SQLite may fail without setting a message; the result code then supplies the text.
    if (result != SQLITE_OK)
        std::printf ("Error executing query: %s\n", message != nullptr ? message : sqlite3_errstr (result));

    sqlite3_free (message);
    return result == SQLITE_OK;
}

bool FilesDatabase::createTable()
{
    return executeQuery ("CREATE TABLE IF NOT EXISTS files_table (key TEXT PRIMARY KEY,value TEXT NOT NULL);");
}
