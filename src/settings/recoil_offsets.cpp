/*
 * Keeps the signed recoil offsets in the User copy. correctedEntry turns a field's typed text into
 * the text to show and, when there is one, the value to write. setRecoilOffset checks k and the
 * value, stores the byte in the copy and sends that single byte to the live configuration at the
 * User section's image offset plus its index.
 */
#include "settings/recoil_offsets.h"

#include "device/memory_commands.h"

#include <algorithm>

namespace vkm {

namespace {
constexpr int FirstX = 7; // User-section offsets of X offset 1 and Y offset 1
constexpr int FirstY = 17;
constexpr int Lowest = -128;
constexpr int Highest = 127;

std::size_t userIndex(recoil_offsets::Axis axis, int k)
{
    // The index is the axis's first offset plus k minus 1, so Y offset 3 is User byte 17+3-1 = 19.
    return std::size_t((axis == recoil_offsets::Axis::X ? FirstX : FirstY) + k - 1);
}
} // namespace

recoil_offsets::Entry recoil_offsets::correctedEntry(const QString& text)
{
    if (text == QLatin1String("-"))
        return {text, std::nullopt};
    if (text.isEmpty())
        return {QStringLiteral("0"), 0};
    bool ok = false;
    // The text is parsed as a 64-bit number, so a very large entry still clamps to a limit instead
    // of counting as no number.
    const qlonglong typed = text.toLongLong(&ok);
    if (!ok)
        return {text, std::nullopt};
    const int value = int(std::clamp<qlonglong>(typed, Lowest, Highest));
    // Text already in range is shown as typed; out-of-range text shows the limit, so "300" becomes
    // "127" with the value 127.
    return {value == typed ? text : QString::number(value), value};
}

int recoilOffset(const ImageCopies& copies, recoil_offsets::Axis axis, int k)
{
    // The cast reads the byte as two's complement, so a stored 0xFF gives -1.
    return static_cast<std::int8_t>(copies.user[userIndex(axis, k)]);
}

WriteResult setRecoilOffset(const SettingTarget& target, recoil_offsets::Axis axis, int k, int value)
{
    if (k < 1 || k > recoil_offsets::Count || value < Lowest || value > Highest)
        return WriteResult::refusedWithKey(QStringLiteral("Str1022"));
    const std::size_t index = userIndex(axis, k);
    // The copy changes before the send, so it holds the new value even when the write is not sent.
    target.copies.user[index] = static_cast<std::uint8_t>(value);
    return sentResult(target.memory.writeLiveBytes(static_cast<std::uint8_t>(image::User.offset + index),
                                                   target.copies.user[index], 0, 0, 1));
}

} // namespace vkm
