#pragma once

#include "image/image_layout.h"
#include "image/image_state.h"

namespace vkm {

// Built-in defaults of the checksummed sections and the identity block. They rebuild a section whose
// checksum is wrong and serve the restore of the built-in defaults. Some fields depend on the editor's
// LED type ("RGB", "Sync", "NT" or other), LED package entry (0, 1 or none) and the mouse's memory type;
// fields a rule leaves alone keep what the buffer held. The section builders end with a fresh checksum.

// The LED package entry an image selects: bit 7 of Vendor byte 5 (0 or 1). The read-back sets the editor's
// entry from it before the checks, so a repair never runs with no entry selected.
int packageEntryOf(const VendorSection& vendor);
// The LED package entry the built-in defaults of an LED type select: the package bit of the type's byte 5.
// A change of LED type selects it before the defaults are built, so that the LED initial values (bytes
// 40..41) belong to the same package as the package bits.
int packageEntryOfLedType(const QString& ledType);

void fillVendorDefaults(VendorSection& vendor, const ImageState& state);
void fillUserDefaults(UserSection& user, const ImageState& state);
void fillProfileDefaults(ProfileSection& profile, const ImageState& state);
void fillIdentityDefaults(IdentityBlock& identity, const ImageState& state);

} // namespace vkm
