#pragma once

#include "base/result.h"
#include "image/image_layout.h"

#include <QString>

namespace vkm {

// A patch file: a 16-byte patch header, then the 512 bytes of patch code. Of the header only bytes 8..15
// survive programming; bytes 0..7 are rebuilt from the code.
struct PatchFile {
    PatchHeaderBuffer header{};
    PatchCodeBuffer code{};
};
inline constexpr std::size_t PatchFileSize = image::PatchHeader.length + image::PatchCode.length;

// The patch file chosen on the update page to be programmed later.
struct PatchFileState {
    bool loaded = false; // set by a successful Btn_LoadBINClick; Btn_ProgramClick needs it
    QString fileName;    // its full name, shown in lbl_LoadBIN
    PatchFile file;      // its bytes, kept so a read-back in between cannot replace what gets programmed
};

// The header and code of a patch file; a longer file contributes its first 528 bytes. A failure when the file
// cannot be read or is shorter than 528 bytes.
Result<PatchFile> readPatchFile(const QString& path);

} // namespace vkm
