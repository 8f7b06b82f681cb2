#pragma once

#include "image/image_copies.h"

#include <QFlags>

namespace vkm {

// What changed in the editor's copies of the image, so that every face showing it can refresh what it
// shows, wherever the change came from. The sections name the copies that differ; WholeImage says the image
// was read or written as a whole (a read-back, a restored default, a loaded profile); ReportedByMouse says the
// mouse itself made the change (a press on its DPI button), not one of the editor's faces.
enum class ImageChange {
    Vendor = 0x01,
    User = 0x02,
    Profiles = 0x04,
    Identity = 0x08,
    Macros = 0x10,
    Fire = 0x20,
    Patch = 0x40,
    Reserved = 0x80,
    WholeImage = 0x100,
    ReportedByMouse = 0x200,
};
Q_DECLARE_FLAGS(ImageChanges, ImageChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(ImageChanges)

// Every section and the whole image: what a read-back or a whole-image operation announces.
ImageChanges wholeImageChange();
// The settings sections the setting models read and write (vendor, user, profiles, identity).
ImageChanges settingSections();
// The sections whose copies differ between `before` and `after`.
ImageChanges changedSections(const ImageCopies& before, const ImageCopies& after);

} // namespace vkm
