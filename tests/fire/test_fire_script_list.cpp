#include "fire/fire_script_list.h"

#include <gtest/gtest.h>

namespace vkm::test {
namespace {

// Codes from a compact description: "-" is an unused entry, "k" the code 0B0k0100.
FireScripts scriptsOf(const char* entries)
{
    FireScripts scripts;
    for (std::size_t k = 0; k < FireScriptCount; ++k)
        scripts.codes[k] = entries[k] == '-' ? QStringLiteral("00000000")
                                             : QStringLiteral("0B0%1%2").arg(QLatin1Char(entries[k])).arg("0100");
    return scripts;
}

TEST(FireScriptList, AddTakesTheFirstUnusedEntryAndRefusesAnEleventh)
{
    FireScripts scripts = scriptsOf("1-3-------");
    ASSERT_TRUE(addFireScript(scripts, QStringLiteral("0b190200")));
    EXPECT_EQ(scripts.codes[1], "0B190200");
    EXPECT_EQ(fireScriptItemCount(scripts), 3);

    FireScripts full = scriptsOf("0123456789");
    const FireScripts before = full;
    EXPECT_FALSE(addFireScript(full, QStringLiteral("0B000100")));
    EXPECT_EQ(full.codes, before.codes);
}

TEST(FireScriptList, DeleteMovesLaterEntriesDownAndSelectsTheItemBefore)
{
    struct Case {
        const char* entries;
        int item;
        const char* after;
        int selected;
    };
    const Case cases[] = {
        {"0123456789", 0, "123456789-", 0}, // the first item: the new first is selected
        {"0123456789", 9, "012345678-", 8},
        {"01-3------", 2, "01--------", 1},  // item 2 is entry 3: entries after it move down
        {"0---------", 0, "----------", -1}, // the last code leaves ten unused entries
        {"01--------", 5, "01--------", -1}, // no such item: nothing changes
    };
    for (const Case& c : cases) {
        FireScripts scripts = scriptsOf(c.entries);
        EXPECT_EQ(deleteFireScript(scripts, c.item), c.selected) << c.entries << " item " << c.item;
        EXPECT_EQ(scripts.codes, scriptsOf(c.after).codes) << c.entries << " item " << c.item;
    }
}

TEST(FireScriptList, ItemsStandForTheUsedEntriesInOrder)
{
    const FireScripts scripts = scriptsOf("-1-3-5----");
    EXPECT_EQ(fireScriptEntryOfItem(scripts, 0), 1);
    EXPECT_EQ(fireScriptEntryOfItem(scripts, 2), 5);
    EXPECT_EQ(fireScriptEntryOfItem(scripts, 3), -1);
    EXPECT_EQ(fireScriptEntryOfItem(scripts, -1), -1);
}

} // namespace
} // namespace vkm::test
