# What the Selvane target needs from each compiler and system.

if(MSVC)
    target_compile_definitions(Selvane PUBLIC JUCE_USE_WIN_WEBVIEW2_WITH_STATIC_LINKING=1)
    target_compile_options(Selvane PUBLIC /utf-8)
elseif(WIN32)
    include("${PROJECT_SOURCE_DIR}/platform/windows/CrossBuild.cmake")
else()
    target_compile_options(Selvane INTERFACE -Wno-multichar) # the VST3 SDK's four-character codes
endif()
