#pragma once

#include <QString>

namespace vkm::skin {

// Paints the application icon into `folder` as an icon theme tree: hicolor/scalable/apps/NAME.svg and
// hicolor/SxS/apps/NAME.png for the usual sizes. Stops the program when a file cannot be written.
void paintAppIcon(const QString& folder, const QString& name);

} // namespace vkm::skin
