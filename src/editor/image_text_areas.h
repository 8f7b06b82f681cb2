#pragma once

#include "editor/image_text_fields.h"

namespace vkm::image_text {

// [macros] with [macro1]..[macroN]: the onboard macros as names and event lines. The area is written so only
// when packing those macros again gives the area byte for byte; otherwise it goes to [raw] as it is.
bool macroAreaHasText(const DeviceImage& image);
void writeMacroTables(const DeviceImage& image, QString& out);
// When the text has [macros], the area is rebuilt from the macro tables (every problem reported, the area
// size among them) and true comes back; otherwise the area is left as it is.
bool readMacroTables(const toml::Document& document, DeviceImage& image, Problems& problems,
                     QHash<QString, int>& keyLines);
void coverMacroBits(BitCoverage& coverage);

// [fire1]..[fire10]: each fire macro's name and its 32-byte record in hexadecimal, with the values the fire
// page edits in a comment.
void writeFireTables(const DeviceImage& image, QString& out);
void readFireTables(const toml::Document& document, DeviceImage& image, Problems& problems);
void coverFireBits(BitCoverage& coverage);

// [raw]: every bit that no key names, as lines "0x0140 = \"FF FF ...\"" of up to 16 bytes, with named bits
// written as 0.
void writeRawTable(const DeviceImage& image, const BitCoverage& coverage, QString& out);
void readRawTable(const toml::Document& document, const BitCoverage& coverage, DeviceImage& image, Problems& problems);

} // namespace vkm::image_text
