/*
 * Checks the functions that judge what the page sends: resolveDownloadTarget and
 * resolveDownloadFolder turn a path into a place in the library, and resolveLink turns a link into
 * a URL. Accepted inputs stand in tables beside their exact results, while refused ones must give
 * an empty optional. The path tests make their own TemporaryHome, because the results are absolute
 * paths inside its library.
 */
#include "editor/PageRules.h"
#include "tests/support/Helpers.h"
#include "tests/support/TemporaryHome.h"

TEST (PathRule, AcceptedPathsLieInsideTheLibrary)
{
    const TemporaryHome home;

    // An empty path must give the library itself, without a trailing slash. The tables use forward
    // slashes, which become the system's separator here.
    const auto inLibrary = [&] (const std::string& path)
    {
        const auto full = home.library.getFullPathName() + juce::String (path.empty() ? "" : "/" + path);
        return full.replaceCharacter ('/', juce::File::getSeparatorChar());
    };

    // Both slashes separate, and empty or single-dot parts vanish: ./a//b/./c.wav becomes
    // a/b/c.wav. A trailing slash makes the last name a folder, so for loops/ target and folder
    // are equal.
    const std::tuple<std::string, std::string, std::string> cases[] {
        // From the page, the target, the folder to create
        { "kick.wav", "kick.wav", "" },
        { R"(kits/808\snare.wav)", "kits/808/snare.wav", "kits/808" },
        { "Größe/鼓.wav", "Größe/鼓.wav", "Größe" },
        { "./a//b/./c.wav", "a/b/c.wav", "a/b" },
        { "..x/a..b.wav", "..x/a..b.wav", "..x" },
        { "~/x.wav", "~/x.wav", "~" },
        { "~root", "~root", "" },
        { "loops/", "loops", "loops" },
        { "", "", "" },
        { "kits/selvane-files.db", "kits/selvane-files.db", "kits" },
        { "selvane-files.db.wav", "selvane-files.db.wav", "" },
        { "console/null.wav", "console/null.wav", "console" },
        { "COM10.wav", "COM10.wav", "" },
        { "comb.wav", "comb.wav", "" },
    };

    for (const auto& [path, target, folder] : cases)
    {
        // A refusal becomes an empty file name here, so it fails the comparison instead of reading
        // an empty optional.
        EXPECT_EQ (resolveDownloadTarget (home.library, path).value_or (juce::File()).getFullPathName(),
                   inLibrary (target))
            << path;
        EXPECT_EQ (resolveDownloadFolder (home.library, path).getFullPathName(), inLibrary (folder)) << path;
    }
}

namespace
{
void expectRefused (const Strings& paths)
{
    const TemporaryHome home;

    for (const auto& path : paths)
        EXPECT_FALSE (resolveDownloadTarget (home.library, path).has_value()) << path;
}
} // namespace

TEST (PathRule, RefusesWhatLeadsOutOfTheLibrary)
{
    expectRefused ({ "..", "../x.wav", R"(..\x.wav)", "a/../../x.wav", R"(a\..\..\x.wav)", "a/..", ".. /x.wav",
                     "\"a/../../b\"", "/x.wav", R"(\x.wav)", R"(\\server\share\x.wav)", R"(D:\x.wav)", "D:x.wav",
                     "é:x.wav" });
}

TEST (PathRule, RefusesTheDatabaseHoweverItIsSpelled)
{
    // Windows drops trailing dots and spaces, reads a colon as the start of a stream name, and may
    // know the file by a short name with a tilde.
    expectRefused ({ "selvane-files.db", "selvane-files.db-journal", "selvane-files.db-wal", "selvane-files.db-shm",
                     "SELVANE-Files.DB", "./selvane-files.db", R"(.\\.//selvane-files.db)", ". /selvane-files.db",
                     "selvane-files.db.", "selvane-files.db . ", "selvane-files.db/", "selvane-files.db/.",
                     "selvane-files.db:x", "selvane-files.db::$DATA", "selvane-files.db-journal/x.wav", "SELVAN~1.DB",
                     "SELVAN~1.DB-", "SE1A2B~1.DB" });
}

TEST (PathRule, RefusesDeviceNames)
{
    // Windows reserves these names in any folder and before any extension.
    expectRefused ({ "NUL", "NUL.wav", "nul .tar.gz", "kits/CON", R"(kits\prn.wav)", "Aux.", "NUL:x", "NUL/", "COM1",
                     "com9.wav", "LPT1.wav", "COM¹", "lpt³.wav", "CONIN$", "conout$" });
}

TEST (LinkRule, OnlyWebAndMailAddressesReachTheSystem)
{
    // Without a scheme, an @ makes the text a mail address, and one after # or ? becomes %40.
    const std::pair<std::string, std::string> cases[] {
        { "https://example.com/a?b=c#d", "https://example.com/a?b=c#d" },
        { "HTTP://example.com", "HTTP://example.com" },
        { "MailTo:a@example.com", "MailTo:a@example.com" },
        { "a@example.com", "mailto:a@example.com" },
        { "share/x#@.exe", "mailto:share/x#%40.exe" },
        { "share/x?@.exe", "mailto:share/x?%40.exe" },
    };

    for (const auto& [link, launched] : cases)
        EXPECT_EQ (resolveLink (link).value_or (juce::URL()).toString (true).toStdString(), launched);

    for (const auto* link :
         { "", "calc.exe", "/bin/sh", R"(C:\a@b.exe)", R"(\\server\x.exe)", "file:///etc/passwd", "javascript:alert(1)",
           "ftp://a@example.com", "httpx://example.com", " https://example.com", "www.example.com" })
        EXPECT_FALSE (resolveLink (link).has_value()) << link;
}
