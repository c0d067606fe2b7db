#pragma once

// Comes ahead of every source file of the cross build, and makes JUCE at home with MinGW's headers.

// JUCE turns MinGW away, and recognises a 64-bit Windows build by a macro of MSVC's.
#pragma push_macro("__MINGW32__")
#undef __MINGW32__
#include <juce_core/system/juce_TargetPlatform.h>
#pragma pop_macro("__MINGW32__")

#define JUCE_64BIT 1

#ifdef __cplusplus
#include <cstdio>
#include <cstring>
#include <ctime>
#include <guiddef.h>

// The C runtime that MinGW links has the variable, but not the function that reads it.
#define _get_tzname(length, buffer, size, index) (*(length) = std::snprintf (buffer, size, "%s", _tzname[index]))

// MSVC's __uuidof sees through a smart pointer's conversion; MinGW's has to be told.
namespace juce
{
template <class>
class ComSmartPtr;
}

struct IDXGIDevice;
struct IDXGISurface;

// clang-format off
__CRT_UUID_DECL (juce::ComSmartPtr<IDXGIDevice>, 0x54ec77fa, 0x1377, 0x44e6, 0x8c, 0x32, 0x88, 0xfd, 0x5f, 0x44, 0xc8, 0x4c)
__CRT_UUID_DECL (juce::ComSmartPtr<IDXGISurface>, 0xcafcb56c, 0x6ac3, 0x4889, 0xbf, 0x47, 0x9e, 0x23, 0xbb, 0xd2, 0x60, 0xec)
// clang-format on
#endif
