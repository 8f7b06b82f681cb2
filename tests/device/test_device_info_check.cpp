/*
 * Tests checkDeviceInfo against the emulated mouse: the reply to the device-info query must start
 * 0x3F 0x3A 0xC0, the identity bytes at stored offsets 484 and 485 must equal one accepted pair,
 * and a Flash memory type or an unsendable query ends the check early. Each case reconnects, and
 * connect clears the recorded frames, so the frames inspected belong to one check only.
 */
#include "emulated_fixture.h"

#include "device/device_info_check.h"

namespace vkm::test {
namespace {

class DeviceInfoCheckTest : public EmulatedMouseTest {
protected:
    void setIdentity(std::uint8_t manufacturer, std::uint8_t product)
    {
        auto image = mouse.storedImage();
        image[484] = manufacturer;
        image[485] = product;
        mouse.setStoredImage(image);
    }
    // Two accepted manufacturer/product pairs; a pair mixing them, such as 0xFF 0x00, is rejected.
    const AcceptedCodes shipped{{0xFF, 0xFF}, {0x00, 0x00}};
};

TEST_F(DeviceInfoCheckTest, ReplyBytesZeroToTwoDecide)
{
    struct Case {
        ReportPayload reply;
        bool passes;
    };
    // Only bytes 0 to 2 count: trailing 9s still pass, while raising byte 0, 1 or 2 by one fails.
    const Case cases[] = {
        {{0x3F, 0x3A, 0xC0}, true},  {{0x00, 0x3A, 0xC0, 9, 9, 9, 9}, true},
        {{0x40, 0x3A, 0xC0}, false}, {{0x3F, 0x3B, 0xC0}, false},
        {{0x3F, 0x3A, 0xC1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(deviceInfoReplyMatches(c.reply), c.passes) << int(c.reply[0]) << " " << int(c.reply[1]);
        mouse.setDeviceInfoReply(c.reply);
        ASSERT_TRUE(connect());
        const DeviceCheckResult result = checkDeviceInfo(memory, MemoryType::I2C, shipped);
        EXPECT_EQ(result.outcome == DeviceCheckOutcome::WrongReply, !c.passes);
        // A failing reply leaves the memory type None; a passing one reports I2C.
        EXPECT_EQ(result.mouseMemoryType, c.passes ? MemoryType::I2C : MemoryType::None);
    }
}

TEST_F(DeviceInfoCheckTest, IdentityCodesAreComparedWithPairAThenPairB)
{
    struct Case {
        std::uint8_t manufacturer, product;
        DeviceCheckOutcome outcome;
    };
    const Case cases[] = {
        {0xFF, 0xFF, DeviceCheckOutcome::Accepted},
        {0x00, 0x00, DeviceCheckOutcome::Accepted},
        {0xFF, 0x00, DeviceCheckOutcome::IdentityRejected},
        {0x12, 0x34, DeviceCheckOutcome::IdentityRejected},
    };
    for (const Case& c : cases) {
        setIdentity(c.manufacturer, c.product);
        ASSERT_TRUE(connect());
        const DeviceCheckResult result = checkDeviceInfo(memory, MemoryType::I2C, shipped);
        EXPECT_EQ(result.outcome, c.outcome) << int(c.manufacturer);
        EXPECT_TRUE(result.identityRead);
        EXPECT_EQ(result.identity[0], c.manufacturer);
        EXPECT_EQ(result.identity[1], c.product);
        // The identity read is the last frame sent; its bytes 0x01 0xE4 read as 484, the offset
        // setIdentity writes.
        EXPECT_EQ(sentFrames().back(), frame({0x40, 0x09, 0x01, 0xE4, 0x00, 0x0C}));
    }
}

TEST_F(DeviceInfoCheckTest, FlashConfigurationIsRefusedBeforeReadingIdentity)
{
    ASSERT_TRUE(connect());
    const DeviceCheckResult result = checkDeviceInfo(memory, MemoryType::Flash, shipped);
    EXPECT_EQ(result.outcome, DeviceCheckOutcome::FlashConfigured);
    EXPECT_EQ(result.mouseMemoryType, MemoryType::I2C);
    EXPECT_FALSE(result.identityRead);
    // Only the device-info query goes out: the Flash refusal comes before any identity read.
    EXPECT_EQ(sentFrames().size(), 1u);
}

TEST_F(DeviceInfoCheckTest, NothingHappensWhenTheQueryCannotBeSent)
{
    // This interface refuses commands, so connect keeps no command handle; the check reports
    // NotSent and never fetches.
    mouse.setInterfaces({EmulatedMouse::Interface{false, true}});
    ASSERT_TRUE(connect());
    const DeviceCheckResult result = checkDeviceInfo(memory, MemoryType::I2C, shipped);
    EXPECT_EQ(result.outcome, DeviceCheckOutcome::NotSent);
    EXPECT_EQ(fetchCount(), 0);
}

} // namespace
} // namespace vkm::test
