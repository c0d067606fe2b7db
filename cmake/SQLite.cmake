# Finds the installed SQLite and makes sure that it suits us.

include(CheckSourceRuns)

find_package(SQLite3 REQUIRED)

# An import library would leave the module looking for sqlite3.dll inside somebody else's host.
if(WIN32)
    file(STRINGS "${SQLite3_LIBRARY}" imports REGEX "__imp_sqlite3_open" LIMIT_COUNT 1)

    if(imports)
        message(FATAL_ERROR "${SQLite3_LIBRARY} is an import library. Selvane needs a static build of SQLite.")
    endif()
endif()

# The message thread and the download worker share one connection, with no lock but SQLite's own.
block()
    set(CMAKE_REQUIRED_LIBRARIES SQLite::SQLite3)
    set(CMAKE_TRY_COMPILE_CONFIGURATION Release)
    unset(SELVANE_SQLITE_IS_SERIALIZED CACHE)

    check_source_runs(C [[
        #include <sqlite3.h>
        int main (void) { return sqlite3_threadsafe() == 1 ? 0 : 1; }
    ]] SELVANE_SQLITE_IS_SERIALIZED)
endblock()

if(NOT SELVANE_SQLITE_IS_SERIALIZED)
    message(FATAL_ERROR
        "${SQLite3_LIBRARY} is not built for serialized threading, or cannot be linked and run. "
        "Selvane needs a SQLite built with SQLITE_THREADSAFE=1.")
endif()
