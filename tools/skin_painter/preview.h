#pragma once

#include "shell/layout_ini.h"

#include <QImage>
#include <QString>

namespace vkm::skin {

// The window of one set as a user would see it, composed from the written pictures in `skinFolder` at the
// positions of the set's layout: page 1 (`page` 1) or the advanced page (`page` 2), with sample captions.
QImage composePreview(const QString& skinFolder, int set, const LayoutSection& layout, int page);

} // namespace vkm::skin
