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
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(lock.doubleClicked(), Step::Counted);
        EXPECT_EQ(lock.doubleClicked(), Step::AskForCode);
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
            lock.doubleClicked();
        ASSERT_EQ(lock.doubleClicked(), Step::AskForCode);
        EXPECT_EQ(lock.codeEntered(c.code, c.place), c.grant) << c.code.toStdString();
        const bool opened = c.grant != Grant::Nothing;
        EXPECT_EQ(lock.unlocked(), opened);
        EXPECT_EQ(lock.doubleClicked(), opened ? Step::Locked : Step::Counted);
        EXPECT_FALSE(lock.unlocked());
    }
}

} // namespace
} // namespace vkm::test
