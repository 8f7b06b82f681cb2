/*
 * Tests commitProfiles, which writes the three profile sections to the mouse's stored image and
 * ends with a fixed live sequence on the User section. A commit sends the stored write command for
 * 147 bytes from offset 192 and its data reports. It then sends the twelve identity bytes when
 * asked to, and the live tail every time. Afterwards the User copy holds what the mouse reported.
 * While suppressed a commit sends nothing. For the other memory type it sends only the live tail,
 * and a missing mouse leaves the User copy alone.
 */
#include "write_fixture.h"

#include "image/image_bytes.h"
#include "image/profile_commit.h"
#include "macros/macro_references.h"

namespace vkm::test {
namespace {

class ProfileCommit : public WritePathTest {
protected:
    // The live frames that end every commit: read the User section, then its first byte as 0x0F and as read.
    static std::vector<FeatureReport> liveTail(std::uint8_t profileByte)
    {
        // 0xA4 and 0x1C are the User section's offset 164 and length 28. The last frame writes
        // back the byte the mouse returned, so liveTail(0x00) matches the shipped mouse.
        return {frame({0x40, 0x06, 0x00, 0xA4, 0x00, 0x1C}), frame({0x40, 0x05, 0x00, 0xA4, 0x0F, 0, 0, 0x01}),
                frame({0x40, 0x05, 0x00, 0xA4, profileByte, 0, 0, 0x01})};
    }
};

TEST_F(ProfileCommit, WritesTheThreeProfilesWithFreshChecksumsForAChangeInEachProfile)
{
    struct Case {
        int profile;
        int button;
        const char* code;
    };
    for (const Case& c : {Case{0, 1, "01020000"}, Case{1, 11, "0B120108"}, Case{2, 9, "02080700"}}) {
        SCOPED_TRACE(c.profile);
        startOver();
        // The User byte in the copy differs from the mouse's live one: the commit must take the mouse's.
        state.copies.user[0] = 0x21;
        setButtonCode(state, c.profile, c.button, c.code);

        DeviceImage expected = mouse.storedImage();
        // Profiles are 49 bytes each from offset 192, so the sections start at 192, 241 and 290,
        // and each checksum sits at section + 48.
        const std::size_t section = image::Profiles[std::size_t(c.profile)].offset;
        const std::vector<std::uint8_t> code = hexBytes(c.code);
        std::copy(code.begin(), code.end(), expected.begin() + std::ptrdiff_t(section + 4 * std::size_t(c.button)));
        expected[section + 48] = expectedChecksum(std::span(expected).subspan(section, 49));

        ASSERT_TRUE(commitProfiles(state, memory));
        const auto profiles = std::span<const std::uint8_t>(expected).subspan(192, 147);
        // The frames are compared whole, so any extra write, such as one for the Vendor or User
        // section, fails the test.
        EXPECT_EQ(mouse.sentReports(), concat({{storedWriteCommand(192, 147)}, dataReports(profiles), liveTail(0x00)}));
        EXPECT_EQ(mouse.storedImage(), expected) << "only the changed button and its checksum differ";
        // 0x21 was only in the copy; the commit replaces it with the mouse's 0x00.
        EXPECT_EQ(state.copies.user[0], 0x00) << "the User copy holds what the mouse has";
        EXPECT_EQ(state.copies.profiles[std::size_t(c.profile)][48], expected[section + 48]);
    }
}

TEST_F(ProfileCommit, WithTheIdentityBlockAlsoStoresItsTwelveBytes)
{
    state.copies.identity[2] = 0x05; // fire key 1 count entry
    ASSERT_TRUE(commitProfiles(state, memory, IdentityBlockWrite::With));
    const std::vector<FeatureReport> sent = mouse.sentReports();
    // The frames are the profile command and its 21 data reports, then the identity command and
    // the two data reports its 12 bytes need, then the live tail. That puts the identity frames at
    // 22 to 24.
    ASSERT_EQ(sent.size(), 1u + 21u + 3u + 3u);
    // Of the second piece only 5 bytes are new; the staging keeps bytes 5 and 6 of the first piece.
    const std::vector<FeatureReport> identity{storedWriteCommand(484, 12),
                                              frame({0x41, 0xFF, 0xFF, 0x05, 0x00, 0x3C, 0x02, 0x00}),
                                              frame({0x41, 0x3C, 0x04, 0x00, 0x3C, 0xE0, 0x02, 0x00})};
    EXPECT_EQ(std::vector(sent.begin() + 22, sent.begin() + 25), identity);
    EXPECT_EQ(std::vector(sent.begin() + 25, sent.end()), liveTail(0x00));
    // Byte 484 + 2 is the count entry changed in the copy above.
    EXPECT_EQ(mouse.storedImage()[486], 0x05);
}

TEST_F(ProfileCommit, SendsNothingWhileSuppressedAndOnlyTheLiveStepsForAnotherMemoryType)
{
    setButtonCode(state, 2, 0, "01020000");
    state.writeSuppressed = true;
    // The commit returns false and sends nothing while suppressed, even though a button changed.
    EXPECT_FALSE(commitProfiles(state, memory));
    EXPECT_TRUE(mouse.sentReports().empty());

    state.writeSuppressed = false;
    state.mouseMemoryType = MemoryType::Flash;
    EXPECT_TRUE(commitProfiles(state, memory));
    // Flash gets the live tail only, and the stored image stays as shipped.
    EXPECT_EQ(mouse.sentReports(), liveTail(0x00));
    EXPECT_EQ(mouse.storedImage(), shippedImage());
}

TEST_F(ProfileCommit, KeepsTheUserCopyWhenTheMouseIsGone)
{
    state.copies.user[0] = 0x21;
    link.disconnect();
    EXPECT_FALSE(commitProfiles(state, memory));
    EXPECT_EQ(state.copies.user[0], 0x21);
}

} // namespace
} // namespace vkm::test
