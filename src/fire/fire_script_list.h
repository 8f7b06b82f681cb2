#pragma once

#include "fire/fire_macros.h"

namespace vkm {

// The list of fire macro script codes behind "Fire Macro.bin": the listed items are the codes that are
// not "00000000", in entry order.

int fireScriptItemCount(const FireScripts& scripts);

// The entry (0..9) that listed item `item` (0-based) shows, or -1 when `item` is not listed.
int fireScriptEntryOfItem(const FireScripts& scripts, int item);

// Stores `code` in the first unused entry; false, nothing changed, when ten items are listed.
bool addFireScript(FireScripts& scripts, const QString& code);

// Removes listed item `item` (0-based): the entries after it move down by one and the last entry becomes
// unused. Returns the item to select afterwards (the one before, or the first), -1 when the list is empty
// or `item` is not listed.
int deleteFireScript(FireScripts& scripts, int item);

} // namespace vkm
