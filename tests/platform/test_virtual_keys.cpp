/*
 * Checks virtualKeyOfX11Keycode, which turns an X11 keycode into a virtual-key code, against
 * chosen keys and against codes that have no mapping. Each mapped key must also have a named entry
 * in the capture table. Left and right Shift, Ctrl and Alt each map to one shared virtual key.
 */
#include "platform/virtual_keys.h"

#include "image/key_tables.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

TEST(VirtualKeys, PhysicalKeysMapToTheCaptureTableByUsKeyboardPosition)
{
    struct Case {
        unsigned x11Keycode;
        int virtualKey;
        const char* captureName;
    };
    // X11 keycode = evdev code + 8.
    const Case cases[] = {
        {38, 0x41, "A"},     {52, 0x5A, "Z"},     {10, 0x31, "1"},    {19, 0x30, "0"},     {36, 0x0D, "Enter"},
        {50, 0x10, "Shift"}, {62, 0x10, "Shift"}, {37, 0x11, "Ctrl"}, {105, 0x11, "Ctrl"}, {64, 0x12, "Alt"},
        {108, 0x12, "Alt"},  {67, 0x70, "F1"},    {96, 0x7B, "F12"},  {65, 0x20, "Space"}, {119, 0x2E, "Delete"},
        {111, 0x26, "Up"},   {90, 0x60, "Num 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x11Keycode);
        EXPECT_EQ(virtualKeyOfX11Keycode(c.x11Keycode), c.virtualKey);
        EXPECT_NE(captureKey(c.virtualKey).name, QStringLiteral("None")) << c.captureName;
    }
}

TEST(VirtualKeys, UnknownAndOutOfRangeKeycodesHaveNone)
{
    // 0 and 7 lie below the offset of 8, 8 + 84 and 8 + 255 are evdev codes without a mapping, and
    // 300 and 0xFFFFFFFF are beyond the table; each gives 0.
    for (unsigned keycode : {0u, 7u, 8u + 84u, 8u + 255u, 300u, 0xFFFFFFFFu})
        EXPECT_EQ(virtualKeyOfX11Keycode(keycode), 0) << keycode;
}

} // namespace
} // namespace vkm
