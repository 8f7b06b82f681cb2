// GoogleTest and GoogleMock, which every test source includes (VKM_PRECOMPILED_HEADERS).
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
