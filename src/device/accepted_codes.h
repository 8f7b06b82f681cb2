#pragma once

#include <cstdint>

namespace vkm {

// A (manufacturer code, product code) pair of the identity block that the device check accepts.
struct CodePair {
    std::uint8_t manufacturer = 0;
    std::uint8_t product = 0;
    friend bool operator==(const CodePair&, const CodePair&) = default;
};

// Pair A comes from the default image (I2C only), pair B from the layout's Rev_Manu_ID / Rev_Pro_ID.
struct AcceptedCodes {
    CodePair pairA;
    CodePair pairB;
};

} // namespace vkm
