#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <string>

struct sqlite3;

/** The user's library folder, and the record of which file identifier names which file.

    All text is UTF-8. A failure is printed and gives an empty result; if the database cannot be
    opened, the object stays usable and simply knows no files.

    The message thread and the download worker may use one object at the same time. Other plug-in
    instances share the file, and a call waits up to two seconds for their locks.
*/
class FilesDatabase
{
public:
    static constexpr const char* fileName = "selvane-files.db";

    /** Creates the folder, the database and its table where they are missing. */
    FilesDatabase();

    /** Records the path of an identifier's file, in place of any earlier one. */
    void addEntry (const std::string& key, const std::string& value);

    /** The identifiers whose files exist, the most recently recorded last. */
    juce::StringArray getFilesOnDisk();

    /** The recorded path, whether or not its file still exists; empty if there is none. */
    std::string getValue (const std::string& key);

    /** Deletes the identifier's file. Its row stays. */
    void deleteFile (const std::string& key);

    juce::File getUserRoot() const { return userRoot; }

private:
    bool executeQuery (const std::string& sql);
    bool createTable();

    const juce::File userRoot;
    std::unique_ptr<sqlite3, int (*) (sqlite3*)> db;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilesDatabase)
};
