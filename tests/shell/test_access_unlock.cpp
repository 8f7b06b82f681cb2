/*
 * Tests the AccessUnlock state machine that guards hidden pages. Double clicks on a Place are
 * counted until the fifth asks for a code. codeEntered then returns a Grant that depends on both
 * the code and the place. A later double click locks again. The cases show that the count restarts
 * after a refused code, which codes each place accepts, and that the engineering tools flag
 * outlives a lock made from the fire page.
 */
#include "shell/access_unlock.h"

#include <gtest/gtest.h>

namespace vkm::test {
namespace {

using Step = AccessUnlock::Step;
using Grant = AccessUnlock::Grant;
using Place = AccessUnlock::Place;

TEST(AccessUnlock, EveryFifthDoubleClickAsksAndAWrongCodeKeepsCounting)
{
    AccessUnlock lock;
    // Two rounds show that the counter restarts after a refused code: the second round again needs
    // four Counted clicks before AskForCode.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(lock.doubleClicked(Place::EngineeringLogo), Step::Counted);
        EXPECT_EQ(lock.doubleClicked(Place::EngineeringLogo), Step::AskForCode);
        // This code differs from an accepted one only in letter case, so the comparison is case
        // sensitive.
        EXPECT_EQ(lock.codeEntered(QStringLiteral("tavelinqrwbb"), Place::EngineeringLogo), Grant::Nothing);
        EXPECT_FALSE(lock.unlocked());
    }
}

TEST(AccessUnlock, EachPlaceAcceptsItsCodesAndOneMoreDoubleClickLocks)
{
    struct Case {
        Place place;
        QString code;
        Grant grant;
    };
    const Case cases[] = {
        {Place::EngineeringLogo, QStringLiteral("TavelinQRWBB"), Grant::EngineeringTabs},
        {Place::EngineeringLogo, QStringLiteral("TavelinQR"), Grant::RecordingControls},
        {Place::FireBackground, QStringLiteral("TavelinQR"), Grant::RecordingControls},
        {Place::FireBackground, QStringLiteral("TavelinQRWBB"), Grant::Nothing},
    };
    for (const Case& c : cases) {
        AccessUnlock lock;
        for (int i = 0; i < 4; ++i)
            lock.doubleClicked(c.place);
        ASSERT_EQ(lock.doubleClicked(c.place), Step::AskForCode);
        EXPECT_EQ(lock.codeEntered(c.code, c.place), c.grant) << c.code.toStdString();
        // A Grant other than Nothing both opens the lock and, only for EngineeringTabs, shows the
        // engineering tools.
        const bool opened = c.grant != Grant::Nothing;
        EXPECT_EQ(lock.unlocked(), opened);
        EXPECT_EQ(lock.engineeringToolsShown(), c.grant == Grant::EngineeringTabs);
        // Once opened, the next double click on the same place returns Locked and clears both
        // flags. After a refused code the counter keeps running, so the click reads Counted
        // instead.
        EXPECT_EQ(lock.doubleClicked(c.place), opened ? Step::Locked : Step::Counted);
        EXPECT_FALSE(lock.unlocked());
        EXPECT_FALSE(lock.engineeringToolsShown());
    }
}

TEST(AccessUnlock, TheEngineeringToolsOutliveTheFlagClearedOnTheFirePage)
{
    AccessUnlock lock;
    for (int i = 0; i < 4; ++i)
        lock.doubleClicked(Place::EngineeringLogo);
    ASSERT_EQ(lock.doubleClicked(Place::EngineeringLogo), Step::AskForCode);
    ASSERT_EQ(lock.codeEntered(QStringLiteral("TavelinQRWBB"), Place::EngineeringLogo), Grant::EngineeringTabs);
    // A double click on the other place still locks, but it clears only unlocked();
    // engineeringToolsShown() stays set.
    EXPECT_EQ(lock.doubleClicked(Place::FireBackground), Step::Locked);
    EXPECT_FALSE(lock.unlocked());
    EXPECT_TRUE(lock.engineeringToolsShown());
}

} // namespace
} // namespace vkm::test
