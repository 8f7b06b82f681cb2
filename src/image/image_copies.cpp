#include "image/image_copies.h"

#include <algorithm>

namespace vkm {

namespace {

// Calls `visit(area, copy)` for every area that has a copy of its own. Each copy is declared with its
// area's length, so the two always match.
template <typename Copies, typename Visit> void forEachCopy(Copies& copies, Visit visit)
{
    visit(image::Vendor, copies.vendor);
    visit(image::User, copies.user);
    for (std::size_t i = 0; i < image::Profiles.size(); ++i)
        visit(image::Profiles[i], copies.profiles[i]);
    visit(image::Reserved, copies.reserved);
    visit(image::Identity, copies.identity);
    visit(image::MacroArea, copies.macroArea);
    visit(image::PatchHeader, copies.patchHeader);
    visit(image::PatchCode, copies.patchCode);
    visit(image::FireArea, copies.fireArea);
}

} // namespace

void splitImage(const DeviceImage& image, ImageCopies& copies)
{
    forEachCopy(copies,
                [&image](ImageArea area, auto& copy) { std::ranges::copy(areaBytes(image, area), copy.begin()); });
}

void joinImage(const ImageCopies& copies, DeviceImage& image)
{
    forEachCopy(copies, [&image](ImageArea area, const auto& copy) {
        std::ranges::copy(copy, areaBytes(image, area).begin());
    });
}

} // namespace vkm
