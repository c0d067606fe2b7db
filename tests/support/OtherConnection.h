/*
 * Opens a separate SQLite connection to the library's database, on which execute() runs SQL until
 * the destructor closes it.
 */
#pragma once

#include "tests/support/Helpers.h"

#include <sqlite3.h>

/** The library's database as another program sees it. */
class OtherConnection
{
public:
    explicit OtherConnection (const juce::File& library)
    {
        /* SQLite can create a missing file, but not the folder around it. */
        library.createDirectory();
        EXPECT_EQ (sqlite3_open (pathOf (library.getChildFile ("selvane-files.db")).c_str(), &db), SQLITE_OK);
    }

    ~OtherConnection() { sqlite3_close (db); }

    /** Gives the first column of every row. */
    Strings execute (const std::string& sql)
    {
        const auto addRow = [] (void* list, int, char** values, char**)
        {
            static_cast<Strings*> (list)->emplace_back (values[0]);
            /* Any other value would make sqlite3_exec stop at this row and report an error. */
            return 0;
        };

        Strings rows;
        EXPECT_EQ (sqlite3_exec (db, sql.c_str(), addRow, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg (db);
        return rows;
    }

private:
    sqlite3* db = nullptr;

    JUCE_DECLARE_NON_COPYABLE (OtherConnection)
};
