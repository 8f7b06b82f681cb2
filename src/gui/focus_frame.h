#pragma once

class QWidget;

namespace vkm {

// A thin frame, named FocusFrame, that follows the control of `window` holding the keyboard focus, so
// that Tab shows where it went. It takes no clicks.
void installFocusFrame(QWidget* window);

} // namespace vkm
