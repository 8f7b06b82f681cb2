#pragma once

namespace vkm {

// The virtual-key code (the numbering the capture key table uses) of a physical key, given by its X11
// keycode (the kernel's evdev code + 8, what Qt reports as the native scan code and XInput2 as the raw
// key). Keys are named by position on a US keyboard, as the capture table expects. Left and right
// modifiers give the generic Shift, Ctrl and Alt codes. 0 for a key without a virtual-key code.
int virtualKeyOfX11Keycode(unsigned keycode);

} // namespace vkm
