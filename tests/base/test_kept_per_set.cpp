/*
 * Tests KeptPerSet<QString, 3>, which hands out one kept value per set number and builds it with
 * the given function on the first request. Eight threads asking for sets 1 and 2 at once get a
 * single value per set, each built once. Numbers outside 1 to 3 give an empty value and never call
 * the function.
 */
#include "base/kept_per_set.h"

#include <gtest/gtest.h>

#include <QString>
#include <atomic>
#include <thread>
#include <vector>

namespace vkm {
namespace {

TEST(KeptPerSet, MakesEachSetsValueOnceEvenWhenThreadsAskTogether)
{
    // There are four counters so that set 3 can be indexed directly; slot 0 stays unused.
    std::atomic<int> made[4] = {};
    KeptPerSet<QString, 3> texts([&made](int set) {
        ++made[set];
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the other askers arrive meanwhile
        return QStringLiteral("set %1").arg(set);
    });
    std::vector<const QString*> seen(8);
    {
        // The jthreads join when this block ends, so every entry of `seen` is filled before the
        // checks.
        std::vector<std::jthread> askers;
        for (std::size_t i = 0; i < seen.size(); ++i)
            askers.emplace_back([&, i] { seen[i] = &texts(int(i % 2) + 1); });
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(*seen[i], QStringLiteral("set %1").arg(i % 2 + 1));
    // Askers 0 and 2 both asked for set 1 (i % 2 + 1), so equal addresses show they got the same
    // stored object.
    EXPECT_EQ(seen[0], seen[2]) << "every asker gets the one kept value";
    EXPECT_EQ(made[1], 1);
    EXPECT_EQ(made[2], 1);
    EXPECT_EQ(made[3], 0) << "a set nobody asked for is not made";
}

TEST(KeptPerSet, ANumberOutsideTheSetsGivesAnEmptyValueWithoutMakingOne)
{
    int made = 0;
    KeptPerSet<QString, 3> texts([&made](int) {
        ++made;
        return QStringLiteral("made");
    });
    for (const int outside : {0, 4, -1})
        EXPECT_TRUE(texts(outside).isEmpty()) << outside;
    EXPECT_EQ(made, 0);
}

} // namespace
} // namespace vkm
