#include "editor/PageRules.h"

#include "library/FilesDatabase.h"

namespace
{
juce::String withForwardSlashes (const std::string& path)
{
    return juce::String (path).replaceCharacter ('\\', '/');
}

juce::File getLibraryChild (const juce::File& libraryFolder, const juce::String& path)
{
    // Without the dot, JUCE would take a leading ~ for a home folder on Linux.
    return libraryFolder.getChildFile ("./" + path);
}

/** Windows ignores case, a ":stream" suffix, and dots and spaces at the end. */
juce::String getEffectiveName (const juce::String& segment)
{
    return segment.upToFirstOccurrenceOf (":", false, false).trimCharactersAtEnd (". ").toLowerCase();
}

bool isDatabaseName (const juce::String& name)
{
    for (const auto* suffix : { "", "-journal", "-wal", "-shm" })
        if (name == juce::String (FilesDatabase::fileName) + suffix)
            return true;

    // A volume may know the same files by short names too, such as SELVAN~1.DB and SELVAN~1.DB-.
    return name.indexOfChar ('.') <= 8
           && (name.matchesWildcard ("se*~*.db", false) || name.matchesWildcard ("se*~*.db-", false));
}

bool isDeviceName (const juce::String& name)
{
    const auto stem = name.upToFirstOccurrenceOf (".", false, false).trimCharactersAtEnd (" ");

    // Superscript one, two and three count as port numbers.
    if (stem.length() == 4 && (stem.startsWith ("com") || stem.startsWith ("lpt")))
        return juce::String (L"123456789\u00b9\u00b2\u00b3").containsChar (stem[3]);

    return juce::StringArray { "con", "prn", "aux", "nul", "conin$", "conout$" }.contains (stem);
}
} // namespace

std::optional<juce::File> resolveDownloadTarget (const juce::File& libraryFolder, const std::string& relativePath)
{
    const auto path = withForwardSlashes (relativePath);

    if (path.startsWithChar ('/') || path.substring (1, 2) == ":")
        return {};

    juce::StringArray names;

    for (const auto& segment : juce::StringArray::fromTokens (path, "/", ""))
        if (segment.isNotEmpty() && segment != ".")
            names.add (getEffectiveName (segment));

    // A name with nothing left of it is "..", or something like ". " that Windows may take for another folder.
    if (names.contains (""))
        return {};

    if (! names.isEmpty() && (isDatabaseName (names.strings.getFirst()) || isDeviceName (names.strings.getLast())))
        return {};

    return getLibraryChild (libraryFolder, path);
}

juce::File resolveDownloadFolder (const juce::File& libraryFolder, const std::string& relativePath)
{
    const auto path = withForwardSlashes (relativePath);
    return getLibraryChild (libraryFolder, path.substring (0, path.lastIndexOfChar ('/') + 1));
}

std::optional<juce::URL> resolveLink (const std::string& link)
{
    const juce::String text (link);

    for (const auto* scheme : { "http:", "https:", "mailto:" })
        if (text.startsWithIgnoreCase (scheme))
            return juce::URL (text);

    // JUCE would add the scheme itself, but not after it has escaped an at sign that follows a # or ?.
    // The shell would then be handed something like share/x#%40.exe.
    if (text.containsChar ('@') && ! text.containsChar (':'))
        return juce::URL ("mailto:" + text);

    return {};
}
