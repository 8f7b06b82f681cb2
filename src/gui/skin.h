#pragma once

#include <QPixmap>
#include <QString>

namespace vkm {

// A skin picture by its resource name ("L1_BackGround", "SetS_02"); a null pixmap when there is none.
// Pictures are decoded once and kept, since buttons swap them on every hover.
QPixmap skinPicture(const QString& name);

} // namespace vkm
