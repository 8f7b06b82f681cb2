#pragma once

#include <functional>

class QWidget;

namespace vkm {

// Runs `work` once the first frame of `window` (its first paint pass, children included) has been drawn: for what
// the window does not need on the screen at once. Nothing runs while the window is never painted.
void runAfterFirstFrame(QWidget& window, std::function<void()> work);

} // namespace vkm
