#pragma once

#include <QIcon>

namespace vkm {

// The application's icon in every size painted for it (the PNGs of packaging/icons, compiled in): the
// window, the tray and the dialogs show it.
QIcon applicationIcon();

} // namespace vkm
