#pragma once

#include "settings/setting_target.h"

#include <QString>
#include <optional>

namespace vkm {

// The ten recoil offsets of each axis (User bytes 7..16 for X, 17..26 for Y; image 171..180 and 181..190),
// signed bytes -128..127 that the fire macros move the pointer by.
namespace recoil_offsets {
inline constexpr int Count = 10;
enum class Axis { X, Y };

// An offset field's text as typed, corrected: a lone "-" stays (a negative number is being typed) and is not
// a value; empty becomes "0"; above 127 becomes "127", below -128 "-128". Nothing for text that is no number.
struct Entry {
    QString shown;            // what the field shows
    std::optional<int> value; // the value to write, when there is one
};
Entry correctedEntry(const QString& text);
} // namespace recoil_offsets

// Offset k (1..10) of an axis from the User copy, as a signed number.
int recoilOffset(const ImageCopies& copies, recoil_offsets::Axis axis, int k);
// Offset k (1..10) into the User copy and, as one byte, to the live configuration.
WriteResult setRecoilOffset(const SettingTarget& target, recoil_offsets::Axis axis, int k, int value);

} // namespace vkm
