/*
 * Decides whether a button change would take away a profile's last left-button code, and which
 * profiles each view applies that rule to; profile 0 is office mode and profile 1 is game mode.
 */
#include "image/left_key_rule.h"

#include "image/button_codes.h"
#include "image/image_layout.h"

namespace vkm {

namespace {
constexpr int OfficeMode = 0;
constexpr int GameMode = 1;
} // namespace

bool removesLastLeftButton(const KeyCodeTexts& texts, int profile, int button, const QString& code)
{
    if (code == LeftButtonCode || buttonCode(texts, profile, button) != LeftButtonCode)
        return false;
    // Another button in the same profile that still holds the left-button code keeps the change
    // allowed.
    for (int other = 0; other < static_cast<int>(image::ButtonsPerProfile); ++other)
        if (other != button && buttonCode(texts, profile, other) == LeftButtonCode)
            return false;
    return true;
}

bool pictureViewKeepsLeftButton(int profile, int modeBCheckLeftKey)
{
    return profile == OfficeMode || (profile == GameMode && modeBCheckLeftKey != 0);
}

bool gridViewKeepsLeftButton(int profile)
{
    return profile == OfficeMode;
}

} // namespace vkm
