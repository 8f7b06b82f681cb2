#pragma once

#include "editor/image_text_fields.h"

namespace vkm::image_text {

// [profile1]..[profile3] (button1..button12) and [combo_keys] (key1..key9): key function codes as eight
// hexadecimal digits, each named in English in a comment beside it. The settings that live inside the codes
// (AIM step, fire keys' continue flags, combo functions, profile colours) are named in comments too.
void writeCodeTables(const DeviceImage& image, QString& out);
void readCodeTables(const toml::Document& document, DeviceImage& image, Problems& problems,
                    QHash<QString, int>& keyLines);
void coverCodeBits(BitCoverage& coverage);

// [checksums]: only the sections whose checksum byte is wrong, so that a file keeps even a damaged image.
// A section not listed gets its checksum computed after everything else was read.
void writeChecksumTable(const DeviceImage& image, QString& out);
void readChecksumTable(const toml::Document& document, DeviceImage& image, Problems& problems);
void coverChecksumBits(BitCoverage& coverage);

} // namespace vkm::image_text
