#pragma once

#include "settings/rgb_colour.h"
#include "settings/setting_target.h"

#include <array>
#include <optional>

namespace vkm {

namespace dpi {
inline constexpr int MaxLevels = 8;
inline constexpr int StepCount = 12;
// The DPI of each value index (language texts Str300..Str311 show the same numbers).
inline constexpr std::array<int, StepCount> Values{200, 400, 600, 800, 1000, 1200, 1600, 2000, 2400, 3200, 4800, 6400};
inline constexpr std::uint8_t NoLevel = 0x0F; // value index of a level table entry that holds no level

// The value index of a DPI number, or nothing when the mouse offers no such value.
std::optional<int> valueIndexOf(int dpi);
} // namespace dpi

// What a change of the number of levels leaves on the page: the level shown as current (the last enabled
// one) beside the outcome of the write.
struct DpiLevelCountChange {
    WriteResult result;
    int shownCurrentLevel = 0; // 1..8; 0 when nothing changed
};

// The DPI levels: how many are in use (Vendor byte 43), the value index of each (nibbles of 44..47), each
// level's indicator colour (87..110) and the level the mouse is on (User byte 166). Each change goes to the
// live configuration at once and is kept in the section copies. Levels are numbered 1..8.
class DpiLevels {
public:
    explicit DpiLevels(const SettingTarget& target) : target_(target) {}

    int levelCount() const;                    // 1..8
    int currentLevel() const;                  // 1-based level of User byte 166 (not clamped to the count)
    int valueIndex(int level) const;           // 0..11, or dpi::NoLevel (any index above 11 reads as no level)
    std::optional<int> value(int level) const; // the level's DPI, nothing for no level
    RgbColour colour(int level) const;
    bool isEnabled(int level) const { return level >= 1 && level <= levelCount(); }

    // A click on the label of `level`: enables the level after the last enabled one, disables the last
    // enabled one unless it is the only one; any other click is ignored. The new count is written to byte 43.
    DpiLevelCountChange toggleLevel(int level);
    // The number of levels chosen directly (1..8): byte 43 = count - 1. The page shows the last level as
    // current; byte 166 is written (as count - 1) only when the mouse's level is no longer in use.
    DpiLevelCountChange setLevelCount(int count);
    // Byte 166 = level - 1; refused for a level not in use.
    WriteResult setCurrentLevel(int level);
    // The level's value index (0..11) into its nibble; the pair byte 44 + (level - 1) / 2 is written with both
    // nibbles, then byte 166 is sent as the level before the current one (1 for level 1) and as the current
    // one, so the mouse applies the value at once.
    WriteResult setValueIndex(int level, int valueIndex);
    // The three colour bytes of the level in one write.
    WriteResult setColour(int level, const RgbColour& colour);
    // One colour component (0 red, 1 green, 2 blue) as typed: values above 255 become 255, below 0 become 0.
    WriteResult setColourComponent(int level, int component, int value);

private:
    std::optional<WriteResult> levelRefusal(int level, bool mustBeInUse) const;
    DpiLevelCountChange writeCount(int count);
    [[nodiscard]] bool writeCurrent(std::uint8_t value);

    SettingTarget target_;
};

} // namespace vkm
