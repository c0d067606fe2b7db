// What Windows itself reads from the built DLL.

#include "tests/support/Helpers.h"

#include <windows.h>

namespace
{
// Loads the built DLL for each test, which then reads the headers and resources from the image
// mapped in memory.
class Dll : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (library.open (path)); }

    HMODULE getHandle() const { return static_cast<HMODULE> (library.getNativeHandle()); }

    // Offsets in a loaded image count from its base address, which is what the native handle of a
    // Windows module is.
    template <typename Type>
    const Type* at (DWORD offset) const
    {
        return juce::addBytesToPointer (static_cast<const Type*> (library.getNativeHandle()), offset);
    }

    // Goes from the DOS header at offset 0 to the NT headers, whose directory table gives the
    // offset of the data. The layout read here is that of a 64-bit image.
    template <typename Type>
    const Type* getDirectory (int index) const
    {
        const auto* headers = at<IMAGE_NT_HEADERS64> (static_cast<DWORD> (at<IMAGE_DOS_HEADER> (0)->e_lfanew));
        return at<Type> (headers->OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    const juce::String path = juce::File (juce::String::fromUTF8 (SELVANE_MODULE)).getFullPathName();
    juce::DynamicLibrary library;
};
} // namespace

TEST_F (Dll, ExportsTheThreeEntryPointsAndNothingElse)
{
    const auto* exports = getDirectory<IMAGE_EXPORT_DIRECTORY> (IMAGE_DIRECTORY_ENTRY_EXPORT);
    Strings names;

    // Takes two steps for each name: AddressOfNames is the offset of an array, whose entries are
    // in turn offsets of strings. The table is sorted by name, hence the alphabetical order
    // expected below.
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        names.emplace_back (at<char> (at<DWORD> (exports->AddressOfNames)[i]));

    EXPECT_EQ (names, (Strings { "ExitDll", "GetPluginFactory", "InitDll" }));
    EXPECT_STREQ (at<char> (exports->Name), "Selvane.vst3");
}

TEST_F (Dll, CarriesItsVersion)
{
    std::vector<char> info (GetFileVersionInfoSizeW (path.toWideCharPointer(), nullptr));
    ASSERT_TRUE (GetFileVersionInfoW (path.toWideCharPointer(), 0, static_cast<DWORD> (info.size()), info.data()));

    // Gives a pointer into info, not a copy, or null if the block has no such entry.
    const auto find = [&] (const std::wstring& name)
    {
        void* value = nullptr;
        UINT size = 0;
        return VerQueryValueW (info.data(), name.c_str(), &value, &size) ? value : nullptr;
    };

    const auto& fixed = *static_cast<VS_FIXEDFILEINFO*> (find (L"\\"));
    // Each half packs two 16-bit numbers, the higher first: 0x0000'0008 is 0.8 and 0x0006'0000 is
    // 6.0, together 0.8.6.0.
    EXPECT_EQ (fixed.dwFileVersionMS, 0x0000'0008u);
    EXPECT_EQ (fixed.dwFileVersionLS, 0x0006'0000u);
    // Combined with OR, the fields give zero only if every one of them is zero.
    EXPECT_EQ (fixed.dwProductVersionMS | fixed.dwProductVersionLS | fixed.dwFileFlags | fixed.dwFileOS
                   | fixed.dwFileType,
               0u);
    // The low word is the language and the high word the code page. 1252 is 0x04E4, so the pair
    // matches the 040904E4 in the string paths below.
    EXPECT_EQ (*static_cast<DWORD*> (find (L"\\VarFileInfo\\Translation")), 1252u << 16 | 0x0409);

    const std::pair<std::wstring, const wchar_t*> entries[] {
        { L"CompanyName", L"Pellimor" }, { L"FileDescription", L"Selvane" },
        { L"FileVersion", L"0.8.6" },    { L"ProductName", L"Selvane" },
        { L"ProductVersion", L"0.8.6" }, { L"LegalCopyright", nullptr }, // the only other one that JUCE can write
    };

    // EXPECT_STREQ takes null as equal only to null, so the entry with nullptr must be absent, not
    // merely empty.
    for (const auto& [name, text] : entries)
        EXPECT_STREQ (static_cast<const wchar_t*> (find (L"\\StringFileInfo\\040904E4\\" + name)), text);
}

TEST_F (Dll, AsksForNoPrivilegesAndForTheNewerCommonControls)
{
    auto* resource = FindResource (getHandle(), ISOLATIONAWARE_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    ASSERT_NE (resource, nullptr);

    const auto* text = static_cast<const char*> (LockResource (LoadResource (getHandle(), resource)));
    // The resource's size bounds the text, as its data need not end with a null.
    const auto manifest = juce::parseXML (juce::String (text, SizeofResource (getHandle(), resource)));
    ASSERT_NE (manifest, nullptr);

    // Follows the tags down from the root element, which the path leaves out. Once a tag is not
    // found the element stays null, and the result is "(missing)" rather than a crash.
    const auto attribute = [&] (const juce::String& elements, const char* name)
    {
        const auto* element = manifest.get();

        for (const auto& tag : juce::StringArray::fromTokens (elements, "/", ""))
            element = element != nullptr ? element->getChildByName (tag) : nullptr;

        return element != nullptr ? element->getStringAttribute (name) : "(missing)";
    };

    const auto* level = "trustInfo/security/requestedPrivileges/requestedExecutionLevel";
    EXPECT_EQ (attribute (level, "level"), "asInvoker");
    EXPECT_EQ (attribute (level, "uiAccess"), "false");

    const auto* controls = "dependency/dependentAssembly/assemblyIdentity";
    EXPECT_EQ (attribute (controls, "name"), "Microsoft.Windows.Common-Controls");
    EXPECT_EQ (attribute (controls, "version"), "6.0.0.0");
    EXPECT_EQ (attribute (controls, "processorArchitecture"), "*");
    EXPECT_EQ (attribute (controls, "language"), "*");
}
