#include "image/profile_commit.h"

#include "device/memory_commands.h"
#include "image/image_state.h"
#include "image/section_checksum.h"

#include <algorithm>

namespace vkm {

namespace {

constexpr std::uint8_t ProfileReloadValue = 0x0F; // written to the profile byte before its real value

Bytes<image::Profile1.length * 3> joinedProfiles(ImageCopies& copies)
{
    Bytes<image::Profile1.length * 3> profiles{};
    auto out = profiles.begin();
    for (auto& section : copies.profiles) {
        writeSectionChecksum(section);
        out = std::copy(section.begin(), section.end(), out);
    }
    return profiles;
}

} // namespace

bool storeProfiles(ImageCopies& copies, MemoryCommands& memory, IdentityBlockWrite identity)
{
    const auto profiles = joinedProfiles(copies);
    bool sent = memory.writeStored(image::Profile1.offset, profiles);
    if (identity == IdentityBlockWrite::With)
        sent = memory.writeStored(image::Identity.offset, copies.identity) && sent;
    return sent;
}

bool commitProfiles(ImageState& state, MemoryCommands& memory, IdentityBlockWrite identity)
{
    if (state.writeSuppressed)
        return false;
    return commitProfiles(state.copies, state.mouseMemoryType, memory, identity);
}

bool commitProfiles(ImageCopies& copies, MemoryType mouseMemoryType, MemoryCommands& memory,
                    IdentityBlockWrite identity)
{
    const FailureWatch watch(memory.link()); // a refused data report or fetch fails the commit
    bool sent = true;
    if (mouseMemoryType == MemoryType::I2C)
        sent = storeProfiles(copies, memory, identity);
    else
        joinedProfiles(copies); // keeps the checksums current for later whole-image writes
    // Read into a scratch buffer so a read that could not even start leaves the working copy as it was.
    UserSection live{};
    const FailureWatch readWatch(memory.link());
    if (memory.readLive(image::User.offset, live) && !readWatch.failed())
        copies.user = live;
    else
        sent = false;
    constexpr auto profileByte = static_cast<std::uint8_t>(image::User.offset);
    sent = memory.writeLiveBytes(profileByte, ProfileReloadValue, 0, 0, 1) && sent;
    sent = memory.writeLiveBytes(profileByte, copies.user[0], 0, 0, 1) && sent;
    return sent && !watch.failed();
}

} // namespace vkm
