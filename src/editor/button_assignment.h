#pragma once

#include "image/write_result.h"

#include <QString>

namespace vkm {

struct AppState;
class MemoryCommands;

// Message key of "Please keep a Left Key": the change would remove the profile's last left button.
inline const QString KeepLeftKeyMessageKey = QStringLiteral("Str108");

// A key function code chosen for a button of the picture view (profile 0..2 as selected, button 0..11):
// refused with Str108 when the left-button rule covers the profile (office mode; game mode unless
// `modeBCheckLeftKey` is 0) and the change would remove its last left button. Otherwise the code text and
// its four bytes are stored for the button and the profile commit runs (unless writes are suppressed).
// A code that is not eight hexadecimal digits, or a target out of range, is refused in plain words.
WriteResult assignPictureViewButton(AppState& state, MemoryCommands& memory, int profile, int button,
                                    const QString& code, int modeBCheckLeftKey);

// The same for a key button of the engineering grid, where the rule covers office mode only.
WriteResult assignGridButton(AppState& state, MemoryCommands& memory, int profile, int button, const QString& code);

// Script entry `entry` (0..9) of the fire macro script list for a key button of the engineering grid: the
// script's code is stored without the left-button rule, then the profile commit runs. An unused entry is
// refused in plain words.
WriteResult assignFireScriptToGridButton(AppState& state, MemoryCommands& memory, int profile, int button, int entry);

// A code for combination-key slot `slot` (0..8): stored as text and as the four Vendor bytes at
// 127 + 4 slot, written to the live configuration at that offset, then the profile commit; both writes are
// left out while writes are suppressed.
WriteResult assignComboSlot(AppState& state, MemoryCommands& memory, int slot, const QString& code);

} // namespace vkm
