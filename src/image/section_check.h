#pragma once

#include "image/image_state.h"

#include <array>
#include <vector>

namespace vkm {

// Checks of the editor's working copies of the checksummed sections. A section whose checksum is wrong is
// rebuilt from its repair defaults (which depend on the state's LED type, package entry and the mouse's
// memory type) with a fresh checksum. Each returns true when the copy was valid and left untouched.
bool checkVendorSection(ImageState& state);
bool checkUserSection(ImageState& state);
bool checkProfile1Section(ImageState& state);
bool checkProfile2Section(ImageState& state);
bool checkProfile3Section(ImageState& state);

enum class Section { Vendor, User, Profile1, Profile2, Profile3 };

// "Vendor", "User", "Profile1", "Profile2" or "Profile3".
const char* sectionName(Section section);

struct SectionCheck {
    Section section;
    bool wasValid; // false: the section was rebuilt from its repair defaults
};

// The sections of `image` whose checksum is wrong, in image order; the image itself is not changed.
std::vector<Section> invalidSections(const DeviceImage& image);

// Runs the five checks in image order (Vendor, User, Profile1..3) and tells for each whether it was valid.
std::array<SectionCheck, 5> checkAllSections(ImageState& state);

} // namespace vkm
