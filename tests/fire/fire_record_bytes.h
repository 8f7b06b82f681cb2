#pragma once

#include "fire/fire_macros.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace vkm {

// A fire record that starts with `bytes`, the rest zero.
inline FireRecord recordOf(std::initializer_list<std::uint8_t> bytes)
{
    FireRecord record{};
    std::copy(bytes.begin(), bytes.end(), record.begin());
    return record;
}

} // namespace vkm
