# JUCE's modules are compiled inside our targets, so warnings are set for each file of ours, not for
# the target.
function(selvane_sources target)
    set(options "$<TARGET_PROPERTY:juce_recommended_warning_flags,INTERFACE_COMPILE_OPTIONS>")

    if(SELVANE_WARNINGS_AS_ERRORS)
        list(APPEND options "$<IF:$<BOOL:${MSVC}>,/WX,-Werror>")
    endif()

    target_sources(${target} PRIVATE ${ARGN})
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "${options}")
endfunction()

# A program that links the very objects that go into the module, JUCE's included.
function(selvane_add_program target)
    add_executable(${target})
    selvane_sources(${target} ${ARGN})
    target_include_directories(${target} SYSTEM PRIVATE
        "${JUCE_MODULES_DIR}"
        "${JUCE_MODULES_DIR}/juce_audio_processors/format_types/VST3_SDK")
    target_link_libraries(${target} PRIVATE Selvane)
endfunction()
