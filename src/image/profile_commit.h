#pragma once

#include "device/memory_type.h"

namespace vkm {

struct ImageState;
struct ImageCopies;
class MemoryCommands;

// Whether the profile commit also stores the identity block (after fire-key settings) or not.
enum class IdentityBlockWrite { Without, With };

// The profile commit that follows every change of profile bytes. Nothing happens while the write
// suppression flag is set. Otherwise the three Profile checksums are recomputed and, for an I2C mouse, the
// 147 profile bytes are written to the stored image at 192 (then, with the identity block, its 12 bytes at
// 484); whatever the memory type, the live User section is read back into its working copy and its first
// byte is written as 0x0F and then as the value read, so the mouse takes up the new profiles.
// True when every exchange could be sent; false when suppressed or the mouse could not be reached.
[[nodiscard]] bool commitProfiles(ImageState& state, MemoryCommands& memory,
                                  IdentityBlockWrite identity = IdentityBlockWrite::Without);

// The stored half of the commit: recomputes the three Profile checksums and writes the 147 profile bytes
// to the stored image at 192 (then, with the identity block, its 12 bytes at 484). The caller checks the
// memory type. True when every write could be sent.
[[nodiscard]] bool storeProfiles(ImageCopies& copies, MemoryCommands& memory, IdentityBlockWrite identity);

// The same on the section copies alone, for callers that keep the suppression flag themselves;
// `mouseMemoryType` decides whether the stored image is written.
[[nodiscard]] bool commitProfiles(ImageCopies& copies, MemoryType mouseMemoryType, MemoryCommands& memory,
                                  IdentityBlockWrite identity = IdentityBlockWrite::Without);

} // namespace vkm
