#pragma once

#include "base/toml_subset.h"
#include "editor/image_text.h"
#include "image/write_result.h"

#include <vector>

namespace vkm {

struct AppState;
class MemoryCommands;

struct TextImportOutcome {
    std::vector<toml::Problem> problems; // the text's problems; when any, nothing was written
    WriteResult result;                  // how the writes ended
    bool restartNeeded = false;          // the report rate changed: restart the mouse so it takes it up
    QStringList written;                 // what was sent, in words ("DPI levels", "profiles", ...)
};

// What importing a settings text would do, found without writing: the editor's image (`before`) and the image
// the text describes over it, with every problem importImageText refuses the text for.
struct ImportPreview {
    DeviceImage before{};
    ImageTextRead read;
};
ImportPreview previewImageText(const AppState& state, const QString& text, int modeBCheckLeftKey);

// Imports a settings text (editor/image_text.h) into a mouse that was read into `state`. The text is read
// over the editor's image and checked first: its own problems, the left-button rule of the picture view
// (office mode; game mode unless `modeBCheckLeftKey` is 0), a current DPI level that is not in use, and areas
// that only a mouse with a stored image keeps. With any problem nothing is written. Otherwise only what
// differs from the editor's image is written, by the paths the pages use: the profile commit (with the
// identity block when fire keys changed), the setting models for report rate, DPI levels, lighting and combo
// slots, the macro area and the fire area writes. Bytes that no model owns go to the live configuration
// (offsets below 192, whose checksums the mouse keeps) or as stored writes of just the changed runs.
// An unchanged text sends nothing.
TextImportOutcome importImageText(AppState& state, MemoryCommands& memory, const QString& text, int modeBCheckLeftKey);

} // namespace vkm
