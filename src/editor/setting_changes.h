#pragma once

#include "base/language_table.h"
#include "image/image_layout.h"

#include <QStringList>

namespace vkm {

// The settings in which `after` differs from `before`, named in the words of `table` and in the order the
// settings text lists them ("the DPI levels", "profile 2", "the onboard macros"...); empty when the images
// hold the same settings. Checksums follow the sections they cover and are not named on their own.
QStringList changedSettings(const DeviceImage& before, const DeviceImage& after, const LanguageTable& table);

} // namespace vkm
