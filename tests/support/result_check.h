#pragma once

#include "base/result.h"

#include <gtest/gtest.h>

namespace vkm::test {

// ASSERT_TRUE(succeeded(result)): on a failure the test output carries the result's message.
template <typename T>::testing::AssertionResult succeeded(const Result<T>& result)
{
    if (result)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << logText(result.message()).toStdString();
}

// The words of a result that must have failed (in the English table), or "" with the test marked failed.
template <typename T> QString failureText(const Result<T>& result)
{
    EXPECT_FALSE(result) << "the operation was expected to fail";
    return logText(result.message());
}

} // namespace vkm::test
