/*
 * Reads and rewrites the button codes, which are four bytes each and sit one after another in
 * every profile copy.
 */
#include "settings/setting_target.h"

#include <algorithm>

namespace vkm {

KeyCodeBytes buttonCodeBytes(const ProfileSection& profile, int button)
{
    // The code of button b starts at byte 4b, so button 3 takes bytes 12..15.
    const auto first = profile.begin() + 4 * button;
    return {first[0], first[1], first[2], first[3]};
}

int rewriteButtonCodes(ImageCopies& copies, const std::function<bool(int profile, KeyCodeBytes& code)>& change)
{
    int changed = 0;
    for (int profile = 0; profile < int(copies.profiles.size()); ++profile) {
        ProfileSection& section = copies.profiles[std::size_t(profile)];
        for (int button = 0; button < int(image::ButtonsPerProfile); ++button) {
            KeyCodeBytes code = buttonCodeBytes(section, button);
            // The callback changes a copy of the code; only when it returns true is that copy
            // written back into the profile and counted.
            if (!change(profile, code))
                continue;
            std::copy(code.begin(), code.end(), section.begin() + 4 * button);
            ++changed;
        }
    }
    return changed;
}

} // namespace vkm
