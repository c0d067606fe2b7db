# Adds JUCE, and works out what it can build here: selvane_formats and selvane_platform_options.

if(NOT EXISTS "${SELVANE_JUCE_DIR}/modules/juce_core/juce_core.h")
    message(FATAL_ERROR
        "There is no JUCE in '${SELVANE_JUCE_DIR}'. "
        "On Debian run scripts/setup; elsewhere set SELVANE_JUCE_DIR to a JUCE 8.0.6 source tree.")
endif()

add_subdirectory("${SELVANE_JUCE_DIR}" juce EXCLUDE_FROM_ALL SYSTEM)

get_directory_property(juce_version DIRECTORY "${SELVANE_JUCE_DIR}" DEFINITION JUCE_VERSION)

if(NOT juce_version VERSION_EQUAL 8.0.6)
    message(FATAL_ERROR "Selvane needs JUCE 8.0.6, but '${SELVANE_JUCE_DIR}' holds ${juce_version}.")
endif()

set(selvane_formats VST3)

if(WIN32 AND EXISTS "${SELVANE_JUCE_DIR}/modules/juce_audio_plugin_client/AAX/SDK/Interfaces/ACF")
    list(APPEND selvane_formats AAX)
else()
    message(STATUS "The AAX format is left out: it needs a Windows build and a JUCE tree that holds the AAX SDK")
endif()

if(MSVC)
    list(APPEND CMAKE_MODULE_PATH "${JUCE_CMAKE_UTILS_DIR}")
    find_package(WebView2 QUIET)

    # JUCE's search takes a package folder for success even when the loader is not in it.
    if(NOT WebView2_FOUND OR NOT EXISTS "${WebView2_LIBRARIES}")
        message(FATAL_ERROR
            "The WebView2 SDK was not found, and without it the page could not call the plug-in. "
            "Install the NuGet package Microsoft.Web.WebView2 and set JUCE_WEBVIEW2_PACKAGE_LOCATION "
            "to the folder that holds the package's folder.")
    endif()

    set(selvane_platform_options NEEDS_WEBVIEW2 TRUE)
elseif(WIN32 AND CMAKE_CROSSCOMPILING)
    set(selvane_platform_options VST3_AUTO_MANIFEST FALSE)
elseif(LINUX)
    set(selvane_platform_options NEEDS_WEB_BROWSER TRUE NEEDS_CURL TRUE)
else()
    message(FATAL_ERROR "Selvane builds with MSVC on Windows, or on Debian. See the README.")
endif()
