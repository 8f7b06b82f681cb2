#pragma once

#include "base/toml_subset.h"
#include "image/image_layout.h"

#include <QHash>
#include <vector>

namespace vkm {

// The mouse's whole image as a readable text (TOML, read as base/toml_subset.h says) that people
// keep in version control, diff and edit: every setting by name, key function codes with their English names
// beside them, onboard macros as event lines, fire records, and every byte that has no name yet in [raw], so
// that image -> text -> image gives the same 2048 bytes and text -> image -> text the same text.

// The `format` key at the top; a text of a later format is refused.
inline constexpr int ImageTextFormat = 1;

QString writeImageText(const DeviceImage& image);

struct ImageTextRead {
    DeviceImage image{};
    std::vector<toml::Problem> problems; // every problem, each with its line; empty when the text is good
    QHash<QString, int> keyLines;        // "profile1.button3" -> line, for the keys that were given
    bool ok() const { return problems.empty(); }
};

// The image that `text` describes. A key, table or raw line that the text leaves out keeps its value from
// `base`, so a file may hold only the settings someone wants to change; checksums not given are computed.
ImageTextRead readImageText(const QString& text, const DeviceImage& base);

} // namespace vkm
