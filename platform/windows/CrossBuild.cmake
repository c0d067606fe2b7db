# Gives the Selvane target what MSVC and an upstream JUCE would have brought along.

find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)

target_include_directories(Selvane SYSTEM PUBLIC "${CMAKE_CURRENT_LIST_DIR}/include")
target_compile_options(Selvane PUBLIC "$<$<COMPILE_LANGUAGE:C,CXX>:-includeMinGWPrelude.h>")

# JUCE and MinGW's libstdc++ set these off in each other.
target_compile_options(Selvane PUBLIC "$<$<COMPILE_LANGUAGE:C,CXX>:-Wno-macro-redefined;-Wno-deprecated-declarations>")

target_compile_definitions(Selvane PUBLIC NTDDI_VERSION=0x0A00000A JUCE_USE_WIN_WEBVIEW2=0)

target_link_libraries(Selvane PUBLIC
    PNG::PNG JPEG::JPEG
    wininet ws2_32 shlwapi winmm version dbghelp iphlpapi imm32 comctl32 dwmapi
    d2d1 dwrite dxgi d3d11 dcomp dxguid shcore sapi)

# MSVC's linker writes this manifest by itself, from its defaults and a pragma of JUCE's.
target_sources(Selvane_VST3 PRIVATE "${CMAKE_CURRENT_LIST_DIR}/Manifest.rc")
set_source_files_properties("${CMAKE_CURRENT_LIST_DIR}/Manifest.rc" PROPERTIES
    OBJECT_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/Selvane.manifest")
