/*
 * Builds ImageChanges flag sets: fixed sets for whole-image and settings announcements, and the
 * set of sections that differ between two ImageCopies.
 */
#include "editor/image_changes.h"

namespace vkm {

ImageChanges wholeImageChange()
{
    // Every flag except ReportedByMouse.
    return ImageChanges(ImageChange::Vendor) | ImageChange::User | ImageChange::Profiles | ImageChange::Identity |
           ImageChange::Macros | ImageChange::Fire | ImageChange::Patch | ImageChange::Reserved |
           ImageChange::WholeImage;
}

ImageChanges settingSections()
{
    return ImageChanges(ImageChange::Vendor) | ImageChange::User | ImageChange::Profiles | ImageChange::Identity;
}

ImageChanges changedSections(const ImageCopies& before, const ImageCopies& after)
{
    ImageChanges changes;
    changes.setFlag(ImageChange::Vendor, before.vendor != after.vendor);
    changes.setFlag(ImageChange::User, before.user != after.user);
    changes.setFlag(ImageChange::Profiles, before.profiles != after.profiles);
    changes.setFlag(ImageChange::Identity, before.identity != after.identity);
    changes.setFlag(ImageChange::Macros, before.macroArea != after.macroArea);
    changes.setFlag(ImageChange::Fire, before.fireArea != after.fireArea);
    // Patch covers two copies, so a change to either the header or the code raises it.
    changes.setFlag(ImageChange::Patch, before.patchHeader != after.patchHeader || before.patchCode != after.patchCode);
    changes.setFlag(ImageChange::Reserved, before.reserved != after.reserved);
    // Only section flags come from here; WholeImage and ReportedByMouse are never set.
    return changes;
}

} // namespace vkm
