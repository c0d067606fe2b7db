# Builds for 64-bit Windows on Debian, with Clang on MinGW's runtime. scripts/setup provides the parts.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(triple x86_64-w64-mingw32)
set(gcc_runtime /usr/lib/gcc/${triple}/12-posix)
get_filename_component(deps "${CMAKE_CURRENT_LIST_DIR}/../../build/deps" ABSOLUTE)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_C_COMPILER_TARGET ${triple})
set(CMAKE_CXX_COMPILER_TARGET ${triple})

# libpng's build runs the compiler by hand, with the flags but without the setting above.
set(CMAKE_C_FLAGS_INIT "--target=${triple}")

# MinGW's libstdc++ emulates thread-local storage, so we must too. The newer Windows headers, which
# JUCE needs for Direct2D, go ahead of the installed ones but behind the compiler's own.
set(CMAKE_CXX_FLAGS_INIT "-femulated-tls -nostdlibinc")

foreach(folder "${gcc_runtime}/include/c++" "${gcc_runtime}/include/c++/${triple}")
    string(APPEND CMAKE_CXX_FLAGS_INIT " -isystem \"${folder}\"")
endforeach()

foreach(folder "${deps}/mingw" "/usr/${triple}/include")
    string(APPEND CMAKE_CXX_FLAGS_INIT " -idirafter \"${folder}\"")
endforeach()

foreach(kind EXE MODULE SHARED)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld -static -pthread -L${gcc_runtime}")
endforeach()

set(CMAKE_FIND_ROOT_PATH "${deps}/windows" /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ZLIB_USE_STATIC_LIBS ON)

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine")
