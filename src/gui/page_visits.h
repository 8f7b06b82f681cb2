#pragma once

class QWidget;

namespace vkm {

// Visiting the window's pages as a user does, for the bench's page tour, the window pictures and the window
// tests: the same events a pointer gives.

// A press and release of the left button at the middle of `control`.
void clickAsUser(QWidget& control);
// A double-click of the left button at the middle of `control`.
void doubleClickAsUser(QWidget& control);
// The five double-clicks on the engineering page's logo (Img_Logo4) that ask for the code showing its hidden
// tabs; false when the window has no such logo.
bool doubleClickEngineeringLogo(QWidget& window);

} // namespace vkm
