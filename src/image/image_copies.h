#pragma once

#include "image/image_layout.h"

namespace vkm {

// Editor-side copies of the image: the checksummed sections and the identity block are working copies
// that the pages change; the other areas are carried in buffers of their own.
struct ImageCopies {
    Bytes<image::Vendor.length> vendor{};
    Bytes<image::User.length> user{};
    std::array<Bytes<image::Profile1.length>, 3> profiles{};
    Bytes<image::Reserved.length> reserved{};
    Bytes<image::Identity.length> identity{};
    Bytes<image::MacroArea.length> macroArea{};
    Bytes<image::PatchHeader.length> patchHeader{};
    Bytes<image::PatchCode.length> patchCode{};
    Bytes<image::FireArea.length> fireArea{};
};

// Plain copies between the whole-image buffer and the editor's copies of its areas; nothing is checked.
// The range 380..483 has no copy: joinImage leaves those bytes of `image` as they are.
void splitImage(const DeviceImage& image, ImageCopies& copies);
void joinImage(const ImageCopies& copies, DeviceImage& image);

} // namespace vkm
