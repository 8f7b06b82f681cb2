/*
 * Treats the FireScripts entries as a list whose items are only the used codes, and maps between
 * item positions and entry indices. Adding fills the first unused entry. Deleting shifts later
 * entries down to close the gap and returns the item to select next.
 */
#include "fire/fire_script_list.h"

#include <algorithm>

namespace vkm {

namespace {
const QString UnusedScript = QStringLiteral("00000000");

bool used(const QString& code)
{
    return !code.isEmpty() && code != UnusedScript;
}
} // namespace

int fireScriptItemCount(const FireScripts& scripts)
{
    return int(std::count_if(scripts.codes.begin(), scripts.codes.end(), used));
}

int fireScriptEntryOfItem(const FireScripts& scripts, int item)
{
    // `item` is counted down at each used entry, and the entry where it reaches zero is returned:
    // with used entries 0, 3 and 5, item 1 gives entry 3.
    for (std::size_t k = 0; k < FireScriptCount; ++k)
        if (used(scripts.codes[k]) && item-- == 0)
            return int(k);
    return -1;
}

bool addFireScript(FireScripts& scripts, const QString& code)
{
    // The first unused entry: in a file with gaps the entry after the item count may be in use.
    const auto free = std::find_if_not(scripts.codes.begin(), scripts.codes.end(), used);
    // A new code is stored uppercased so it matches the loaded codes' form.
    if (fireScriptItemCount(scripts) >= int(FireScriptCount) || free == scripts.codes.end())
        return false;
    *free = code.toUpper();
    return true;
}

int deleteFireScript(FireScripts& scripts, int item)
{
    const int entry = fireScriptEntryOfItem(scripts, item);
    if (entry < 0)
        return -1;
    // Unused entries shift down as well, so gaps after the deleted entry move with it.
    for (std::size_t k = std::size_t(entry); k + 1 < FireScriptCount; ++k)
        scripts.codes[k] = scripts.codes[k + 1];
    scripts.codes[FireScriptCount - 1] = UnusedScript;
    // Deleting item 3 selects item 2; deleting item 0 selects the new item 0.
    return fireScriptItemCount(scripts) == 0 ? -1 : std::max(item - 1, 0);
}

} // namespace vkm
