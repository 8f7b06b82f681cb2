// Core tests run one process per test, side by side: each gets a home folder of its own, so files the
// program keeps there (language choice, macro library, pointer settings) are never shared between them.
#include "support/private_home.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    vkm::test::usePrivateHome(home);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
