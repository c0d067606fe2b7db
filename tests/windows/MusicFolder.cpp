#include "tests/support/TemporaryHome.h"

#include <windows.h>

namespace
{
HKEY createVolatileKey (HKEY parent, const juce::String& name)
{
    HKEY key = nullptr;
    RegCreateKeyExW (parent, name.toWideCharPointer(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                     nullptr);
    return key;
}
} // namespace

void redirectMusicFolder (const juce::File& home)
{
    const auto music = home.getChildFile ("Music");
    const std::wstring path = music.getFullPathName().toWideCharPointer();
    const auto pathSize = static_cast<DWORD> ((path.size() + 1) * sizeof (wchar_t));
    music.createDirectory();

    // The shell reads the folder from the user's registry. This process gets a user key of its own,
    // which is never saved, so that tests can run side by side.
    RegOverridePredefKey (HKEY_CURRENT_USER, nullptr);
    auto* user = createVolatileKey (HKEY_CURRENT_USER, R"(Software\SelvaneTests\)" + juce::Uuid().toString());

    for (const juce::String name : { "User Shell Folders", "Shell Folders" })
    {
        auto* folders = createVolatileKey (user, R"(Software\Microsoft\Windows\CurrentVersion\Explorer\)" + name);
        RegSetKeyValueW (folders, nullptr, L"My Music", REG_SZ, path.c_str(), pathSize);
        RegCloseKey (folders);
    }

    RegOverridePredefKey (HKEY_CURRENT_USER, user);
    RegCloseKey (user);
}
