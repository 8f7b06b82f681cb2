#pragma once

#include "editor/image_text_fields.h"

namespace vkm::image_text {

// The tables of the settings that have bytes of their own: [device] (report rate, current profile), [dpi]
// (levels, current level, DPI values, colours), [lighting] (type, LED count, mode, times, colours) and
// [fire_keys] (repeat counts and delays).
void writeSettingTables(const DeviceImage& image, QString& out);
void readSettingTables(const toml::Document& document, DeviceImage& image, Problems& problems,
                       QHash<QString, int>& keyLines);
void coverSettingBits(BitCoverage& coverage);

} // namespace vkm::image_text
