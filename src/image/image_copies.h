#pragma once

#include "image/app_state.h"

namespace vkm {

// Plain copies between the whole-image buffer and the editor's copies of its areas; nothing is checked.
// The range 380..483 has no copy: joinImage leaves those bytes of `image` as they are.
void splitImage(const DeviceImage& image, ImageCopies& copies);
void joinImage(const ImageCopies& copies, DeviceImage& image);

} // namespace vkm
