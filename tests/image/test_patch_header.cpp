/*
 * Checks the patch code checksum, a 16-bit sum of the 512 code bytes XORed with 0x015A, and the
 * header layout built from it.
 */
#include "image/patch_header.h"
#include "image_bytes.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

using test::hexBytes;
using test::slice;

PatchCodeBuffer codeOf(std::uint8_t fill)
{
    PatchCodeBuffer code;
    code.fill(fill);
    return code;
}

TEST(PatchChecksum, SixteenBitSumXorMask)
{
    EXPECT_EQ(patchChecksum(codeOf(0x00)), 0x015A);
    EXPECT_EQ(patchChecksum(codeOf(0xFF)), 0xFF5A); // 0x1FE00 keeps 0xFE00
    PatchCodeBuffer code = codeOf(0x00);
    code[0] = 0x12;
    code[511] = 0x34;
    EXPECT_EQ(patchChecksum(code), 0x0046 ^ 0x015A);
}

TEST(PatchHeader, FixedStartChecksumHighByteFirstAndCarriedTail)
{
    PatchHeaderBuffer header;
    // Distinct filler bytes show which header bytes buildPatchHeader leaves as they were, here
    // bytes 8 onward.
    for (std::size_t i = 0; i < header.size(); ++i)
        header[i] = static_cast<std::uint8_t>(0xC0 + i);
    buildPatchHeader(header, codeOf(0xFF));
    EXPECT_EQ(slice(header, 0, 16), hexBytes("04 00 02 00 00 1A FF 5A C8 C9 CA CB CC CD CE CF"));
}

} // namespace
} // namespace vkm
