/*
 * Reads and changes the mouse's DPI levels through the section copies held by the target. The
 * Vendor copy holds the level count at byte 43, two 4-bit value indexes per byte from byte 44, and
 * three colour bytes per level from byte 87. The User copy holds the current level. Getters read
 * only the copies. Setters update the copy, send the same bytes with writeLiveBytes, and turn the
 * send outcome into a WriteResult with sentResult. Every setter except setLevelCount first screens
 * the level with levelRefusal. Counts and levels are stored one less than their 1-based numbers.
 */
#include "settings/dpi_levels.h"

#include "device/memory_commands.h"

#include <algorithm>

namespace vkm {

namespace {

constexpr std::uint8_t LevelCountOffset = 43;
constexpr std::uint8_t LevelTableOffset = 44;
constexpr std::uint8_t ColourOffset = 87;
constexpr std::uint8_t CurrentLevelOffset = 166;
// Position of byte 166 inside the User copy, which begins at image::User.offset rather than at
// image byte 0.
constexpr std::size_t CurrentLevelInUser = CurrentLevelOffset - image::User.offset;

} // namespace

std::optional<int> dpi::valueIndexOf(int dpi)
{
    // Linear search over the twelve values. For example, 1600 is found at index 6, and 1500 gives
    // nothing.
    const auto found = std::find(Values.begin(), Values.end(), dpi);
    if (found == Values.end())
        return std::nullopt;
    return int(found - Values.begin());
}

int DpiLevels::levelCount() const
{
    // Byte 43 holds count - 1. The clamp keeps any raw byte readable: 0xFF plus 1 is 256, which
    // becomes 8.
    return std::clamp(target_.copies.vendor[LevelCountOffset] + 1, 1, dpi::MaxLevels);
}

int DpiLevels::currentLevel() const
{
    // Not checked against levelCount(). A byte of 5 with three levels enabled reads as level 6.
    return target_.copies.user[CurrentLevelInUser] + 1;
}

int DpiLevels::valueIndex(int level) const
{
    // Two levels share a byte: levels 1 and 2 use byte 44, levels 3 and 4 use byte 45, and so on.
    // (level - 1) / 2 picks the byte.
    const std::uint8_t pair = target_.copies.vendor[LevelTableOffset + std::size_t(level - 1) / 2];
    // Odd levels take the low nibble and even levels the high one. For example, pair 0x73 gives
    // index 3 for level 1 and index 7 for level 2.
    const int index = (level % 2 == 1) ? pair & 0x0F : pair >> 4;
    // Nibbles 12..15 have no entry in Values, so all four are reported as NoLevel, which value()
    // turns into nothing.
    return index < dpi::StepCount ? index : dpi::NoLevel;
}

std::optional<int> DpiLevels::value(int level) const
{
    const int index = valueIndex(level);
    if (index == dpi::NoLevel)
        return std::nullopt;
    return dpi::Values[std::size_t(index)];
}

RgbColour DpiLevels::colour(int level) const
{
    // Three bytes per level, red then green then blue. Level 3 starts at 87 + 6 = 93.
    return colourAt(target_.copies.vendor, ColourOffset + 3 * std::size_t(level - 1));
}

std::optional<WriteResult> DpiLevels::levelRefusal(int level, bool mustBeInUse) const
{
    // The range check has its own message key. Only the in-use check also reports the current
    // count.
    if (level < 1 || level > dpi::MaxLevels)
        return WriteResult::refusedWithKey(QStringLiteral("Str1005"), {QString::number(level)});
    if (mustBeInUse && !isEnabled(level))
        return WriteResult::refusedWithKey(QStringLiteral("Str1006"),
                                           {QString::number(level), QString::number(levelCount())});
    return std::nullopt;
}

DpiLevelCountChange DpiLevels::toggleLevel(int level)
{
    if (const auto refusal = levelRefusal(level, false))
        return {*refusal};
    const int count = levelCount();
    // Only the level just past the last enabled one can be turned on, and only the last enabled
    // one turned off. With count 3, a click on level 4 writes count 4, and a click on level 3
    // writes count 2.
    if (level == count + 1)
        return writeCount(count + 1);
    if (level == count && count > 1)
        return writeCount(count - 1);
    // Reached when level equals a count of 1, or for any level away from the end. Nothing is
    // written, and shownCurrentLevel stays 0.
    const QString why = level == count ? QStringLiteral("DPI level %1 is the only level in use.").arg(level)
                                       : QStringLiteral("Only the last level in use (%1) can be turned off and "
                                                        "only the next one (%2) turned on.")
                                             .arg(count)
                                             .arg(count + 1);
    return {WriteResult::ignored(why)};
}

DpiLevelCountChange DpiLevels::setLevelCount(int count)
{
    if (count < 1 || count > dpi::MaxLevels)
        return {WriteResult::refusedWithKey(QStringLiteral("Str1007"))};
    return writeCount(count);
}

DpiLevelCountChange DpiLevels::writeCount(int count)
{
    // Stored as count - 1, the same form byte 166 uses for a level. That lets the same byte serve
    // as the new current level when the mouse must be moved.
    const auto byte = static_cast<std::uint8_t>(count - 1);
    target_.copies.vendor[LevelCountOffset] = byte;
    bool sent = target_.memory.writeLiveBytes(LevelCountOffset, byte, 0, 0, 1);
    // A mouse left on a level that is no longer in use is moved to the last one in use.
    if (currentLevel() > count)
        sent = writeCurrent(byte) && sent;
    // Combining the two sends with && means one failed send makes the whole change report failure.
    // shownCurrentLevel is the new count whether or not byte 166 was rewritten.
    return {sentResult(sent), count};
}

bool DpiLevels::writeCurrent(std::uint8_t value)
{
    // The copy is updated before the send, so it follows the request even when the send fails.
    target_.copies.user[CurrentLevelInUser] = value;
    return target_.memory.writeLiveBytes(CurrentLevelOffset, value, 0, 0, 1);
}

WriteResult DpiLevels::setCurrentLevel(int level)
{
    if (const auto refusal = levelRefusal(level, true))
        return *refusal;
    return sentResult(writeCurrent(static_cast<std::uint8_t>(level - 1)));
}

WriteResult DpiLevels::setValueIndex(int level, int valueIndex)
{
    if (const auto refusal = levelRefusal(level, true))
        return *refusal;
    if (valueIndex < 0 || valueIndex >= dpi::StepCount)
        return WriteResult::refusedWithKey(QStringLiteral("Str1008"), {QString::number(valueIndex + 1)});
    // Cast to one byte because the live write takes an 8-bit offset. Level 8 gives 44 + 3 = 47.
    const auto pairOffset = static_cast<std::uint8_t>(LevelTableOffset + (level - 1) / 2);
    std::uint8_t& pair = target_.copies.vendor[pairOffset];
    // Keeps the other level's nibble, and valueIndex is already 0..11, so it fits four bits. For
    // example, pair 0x73 with level 2 and index 9 gives 0x93.
    pair = (level % 2 == 1) ? static_cast<std::uint8_t>((pair & 0xF0) | valueIndex)
                            : static_cast<std::uint8_t>((pair & 0x0F) | valueIndex << 4);
    bool sent = target_.memory.writeLiveBytes(pairOffset, pair, 0, 0, 1);
    // The mouse takes up a new value only when its level changes: step away and back.
    const std::uint8_t current = target_.copies.user[CurrentLevelInUser];
    // With current byte 4, the mouse is sent 3 and then 4. With byte 0 (level 1), it is sent 1 and
    // then 0. The User copy is never changed, since the final write restores its value.
    const auto away = static_cast<std::uint8_t>(current == 0 ? 1 : current - 1);
    sent = target_.memory.writeLiveBytes(CurrentLevelOffset, away, 0, 0, 1) && sent;
    sent = target_.memory.writeLiveBytes(CurrentLevelOffset, current, 0, 0, 1) && sent;
    return sentResult(sent);
}

WriteResult DpiLevels::setColour(int level, const RgbColour& colour)
{
    if (const auto refusal = levelRefusal(level, true))
        return *refusal;
    // Level 8 gives 87 + 21 = 108, and its three bytes end at 110.
    const auto offset = static_cast<std::uint8_t>(ColourOffset + 3 * (level - 1));
    target_.copies.vendor[offset] = colour.red;
    target_.copies.vendor[offset + 1u] = colour.green;
    target_.copies.vendor[offset + 2u] = colour.blue;
    return sentResult(target_.memory.writeLiveBytes(offset, colour.red, colour.green, colour.blue, 3));
}

WriteResult DpiLevels::setColourComponent(int level, int component, int value)
{
    if (const auto refusal = levelRefusal(level, true))
        return *refusal;
    if (component < 0 || component > 2)
        return WriteResult::refusedWithKey(QStringLiteral("Str1009"));
    // component adds 0, 1 or 2 to the level's first colour byte. Level 2 blue is 87 + 3 + 2 = 92.
    const auto offset = static_cast<std::uint8_t>(ColourOffset + 3 * (level - 1) + component);
    const auto byte = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
    target_.copies.vendor[offset] = byte;
    return sentResult(target_.memory.writeLiveBytes(offset, byte, 0, 0, 1));
}

} // namespace vkm
