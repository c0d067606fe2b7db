/*
 * Wraps the toolchain's header of the same name, which has to come first because the declarations
 * below build on its types.
 */
#pragma once

#include_next <uiautomation.h>

// What JUCE's accessibility code uses of UI Automation beyond what MinGW declares.

constexpr TEXTATTRIBUTEID UIA_IsReadOnlyAttributeId = 40015, UIA_CaretPositionAttributeId = 40038;

enum CaretPosition
{
    CaretPosition_Unknown,
    CaretPosition_EndOfLine,
    CaretPosition_BeginningOfLine
};

// COM calls find methods by position, so these four must stay in this order.
struct ISelectionProvider2 : ISelectionProvider
{
    virtual HRESULT get_FirstSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT get_LastSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT get_CurrentSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT get_ItemCount (int*) = 0;
};

__CRT_UUID_DECL (ISelectionProvider2, 0x14f68475, 0xee1c, 0x44f6, 0xa8, 0x69, 0xd2, 0x39, 0x38, 0x1f, 0x0f, 0xe7)
