/*
 * Checks the editor's working copies of the five checksummed sections and repairs any invalid copy
 * in place from its defaults. It also lists the invalid sections of a raw image without changing
 * it. Each check reports whether its copy was valid before any repair, so a false result means the
 * working copy no longer matches what was read. checkAllSections runs the five checks in image
 * order and collects their results.
 */
#include "image/section_check.h"

#include "image/section_checksum.h"
#include "image/section_repair.h"

namespace vkm {

namespace {

// Shared by the three profile checks; index 0..2 selects the working copy.
bool checkProfileSection(ImageState& state, std::size_t index)
{
    ProfileSection& profile = state.copies.profiles[index];
    if (isSectionValid(profile))
        return true;
    // The repair needs the whole state because the defaults depend on it.
    fillProfileDefaults(profile, state);
    return false;
}

} // namespace

bool checkVendorSection(ImageState& state)
{
    if (isSectionValid(state.copies.vendor))
        return true;
    fillVendorDefaults(state.copies.vendor, state);
    return false;
}

bool checkUserSection(ImageState& state)
{
    if (isSectionValid(state.copies.user))
        return true;
    fillUserDefaults(state.copies.user, state);
    return false;
}

bool checkProfile1Section(ImageState& state)
{
    return checkProfileSection(state, 0);
}

bool checkProfile2Section(ImageState& state)
{
    return checkProfileSection(state, 1);
}

bool checkProfile3Section(ImageState& state)
{
    return checkProfileSection(state, 2);
}

const char* sectionName(Section section)
{
    switch (section) {
    case Section::Vendor:
        return "Vendor";
    case Section::User:
        return "User";
    case Section::Profile1:
        return "Profile1";
    case Section::Profile2:
        return "Profile2";
    case Section::Profile3:
        return "Profile3";
    }
    // Reached only for a value outside the enumerators, such as a cast integer.
    return "";
}

std::vector<Section> invalidSections(const DeviceImage& image)
{
    // Listed in image order, which gives the result its order.
    const std::pair<Section, ImageArea> sections[] = {{Section::Vendor, image::Vendor},
                                                      {Section::User, image::User},
                                                      {Section::Profile1, image::Profile1},
                                                      {Section::Profile2, image::Profile2},
                                                      {Section::Profile3, image::Profile3}};
    std::vector<Section> invalid;
    for (const auto& [section, area] : sections)
        if (!isSectionValid(areaBytes(image, area)))
            invalid.push_back(section);
    return invalid;
}

std::array<SectionCheck, 5> checkAllSections(ImageState& state)
{
    // Braced list initialisation evaluates the checks left to right, so the repairs happen in
    // image order.
    return {{
        {Section::Vendor, checkVendorSection(state)},
        {Section::User, checkUserSection(state)},
        {Section::Profile1, checkProfile1Section(state)},
        {Section::Profile2, checkProfile2Section(state)},
        {Section::Profile3, checkProfile3Section(state)},
    }};
}

} // namespace vkm
