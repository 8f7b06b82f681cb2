/*
 * Tests HidLink over the emulated mouse: findDevice looks at interfaces with the wanted ids,
 * probes each with a 0x40 0x0D command and a fetch, and keeps as command and data handles the last
 * interface passing each probe, dropping the old handles on every new search. Without a handle,
 * sends fail and fetches return seven 0xFF bytes. countInterfaces counts every interface whatever
 * its ids, event reports arrive on their own handle and are read with a WakeSignal, and the bit
 * helpers are checked last.
 */
#include "emulated_fixture.h"

#include "device/bits.h"

namespace vkm::test {
namespace {

using Interface = EmulatedMouse::Interface;

class HidLinkTest : public EmulatedMouseTest {};

TEST_F(HidLinkTest, WithoutMouseNothingIsSentAndFetchesYieldFF)
{
    mouse.unplug();
    EXPECT_FALSE(connect());
    EXPECT_FALSE(link.hasCommandHandle());
    EXPECT_FALSE(link.sendCommand({0x0D}));
    EXPECT_FALSE(link.sendData({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(link.fetchReply(), (ReportPayload{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(mouse.frames().empty());
}

TEST_F(HidLinkTest, FindsMouseAndProbesWithDeviceInfoCommandAndFetch)
{
    std::uint32_t version = 0;
    ASSERT_TRUE(link.findDevice(0x1BCF, 0x08B8, version));
    EXPECT_EQ(version, 0x0100u);
    EXPECT_EQ(link.vendorId(), 0x1BCFu);
    EXPECT_EQ(link.featureReportLength(), 8);
    EXPECT_EQ(link.inputReportLength(), 8);
    EXPECT_TRUE(link.hasCommandHandle());
    EXPECT_TRUE(link.hasDataHandle());
    EXPECT_TRUE(link.hasEventHandle());
    const auto frames = mouse.frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].bytes, frame({0x40, 0x0D}));
    EXPECT_EQ(frames[1].kind, EmulatedMouse::Frame::Kind::GetFeature);
}

TEST_F(HidLinkTest, OtherIdsAreNotFound)
{
    std::uint32_t version = 0;
    EXPECT_FALSE(link.findDevice(0x1234, 0x5678, version));
    EXPECT_TRUE(mouse.frames().empty());
}

TEST_F(HidLinkTest, SixteenByteFeatureReportsAreIgnored)
{
    // With this interface as the only one, findDevice returns false and opens nothing, unlike the
    // no-probe case below.
    mouse.setInterfaces({Interface{true, true, 15}});
    EXPECT_FALSE(connect());
    EXPECT_FALSE(link.hasCommandHandle());
}

TEST_F(HidLinkTest, RefusedFetchLeavesOnlyTheCommandHandle)
{
    mouse.setInterfaces({Interface{true, false}});
    ASSERT_TRUE(connect());
    EXPECT_TRUE(link.hasCommandHandle());
    EXPECT_FALSE(link.hasDataHandle());
    EXPECT_TRUE(link.sendCommand({0x09, 0, 0, 0, 7}));
    EXPECT_EQ(link.fetchReply(), (ReportPayload{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// findDevice returns true once an interface with the ids is there, even when neither probe passes
// and no handle is kept.
TEST_F(HidLinkTest, TrueResultEvenWhenNoProbePasses)
{
    mouse.setInterfaces({Interface{false, false}});
    EXPECT_TRUE(connect());
    EXPECT_FALSE(link.hasCommandHandle());
    EXPECT_FALSE(link.hasDataHandle());
}

TEST_F(HidLinkTest, HandlesComeFromTheLastInterfacePassingEachProbe)
{
    struct Case {
        const char* name;
        std::vector<Interface> interfaces;
        int commandInterface;
        int dataInterface;
    };
    // In the last case the second interface is passed over, so both handles come from interface 0
    // although interface 1 comes later.
    const Case cases[] = {
        {"both full", {Interface{}, Interface{}}, 1, 1},
        {"commands first, fetches second", {Interface{true, false}, Interface{false, true}}, 0, 1},
        {"fetches first, commands second", {Interface{false, true}, Interface{true, false}}, 1, 0},
        {"second has 16-byte reports", {Interface{}, Interface{true, true, 15}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mouse.setInterfaces(c.interfaces);
        ASSERT_TRUE(connect());
        ASSERT_TRUE(link.sendCommand({0x0D}));
        link.fetchReply();
        const auto frames = mouse.frames();
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0].interfaceIndex, c.commandInterface);
        EXPECT_EQ(frames[1].interfaceIndex, c.dataInterface);
    }
}

TEST_F(HidLinkTest, PermissionProblemIsToldApartFromAbsence)
{
    mouse.setPermissionDenied(true);
    EXPECT_FALSE(connect());
    EXPECT_TRUE(link.permissionDenied());
    mouse.setPermissionDenied(false);
    EXPECT_TRUE(connect());
    EXPECT_FALSE(link.permissionDenied());
}

TEST_F(HidLinkTest, CountsEveryInterfaceIncludingUnrelatedOnes)
{
    EXPECT_EQ(link.countInterfaces(), 1);
    mouse.addUnrelatedDevice(0x046D, 0xC077);
    // Right ids with another report length is counted, yet the command below still goes to
    // interface 0.
    mouse.addUnrelatedDevice(0x1BCF, 0x08B8, 16); // right ids, wrong report length
    EXPECT_EQ(link.countInterfaces(), 3);
    ASSERT_TRUE(connect());
    ASSERT_TRUE(link.sendCommand({0x0D}));
    EXPECT_EQ(mouse.frames().at(0).interfaceIndex, 0);
    mouse.unplug();
    EXPECT_EQ(link.countInterfaces(), 2);
}

TEST_F(HidLinkTest, NewSearchForgetsTheOldHandles)
{
    ASSERT_TRUE(connect());
    mouse.unplug();
    EXPECT_FALSE(connect());
    EXPECT_EQ(link.vendorId(), 0u);
    EXPECT_FALSE(link.hasCommandHandle());
    EXPECT_FALSE(link.hasDataHandle());
    EXPECT_FALSE(link.hasEventHandle());
}

TEST_F(HidLinkTest, EventReportsArriveOnTheEventHandle)
{
    ASSERT_TRUE(connect());
    mouse.pressDpiButton();
    std::array<std::uint8_t, 8> report{};
    WakeSignal wake;
    // With the signal raised first, the two queued reports from the press (event 0x01, then 0x00)
    // are returned, and the third read finds none and returns 0.
    wake.raise(); // waiting reports are read first; then the raised signal ends the wait
    ASSERT_EQ(link.readEventReport(report, wake), 8);
    EXPECT_EQ(report[0], 0x42);
    EXPECT_EQ(report[3], 0x01);
    ASSERT_EQ(link.readEventReport(report, wake), 8);
    EXPECT_EQ(report[3], 0x00);
    EXPECT_EQ(link.readEventReport(report, wake), 0); // nothing more: woken
    link.disconnect();
    // After disconnect there is no event handle, so the read returns -1.
    EXPECT_EQ(link.readEventReport(report, wake), -1);
}

TEST(BitHelpers, BitNumberIsTakenModulo32)
{
    // Bit numbers wrap modulo 32: 32 acts as bit 0, 35 as bit 3 giving 0x8, and 33 as bit 1,
    // clearing 0x2 from 0xFF to leave 0xFD.
    EXPECT_TRUE(TestBit(0x8000'0000u, 31));
    EXPECT_TRUE(TestBit(0x1u, 32));
    EXPECT_EQ(SetBit(0, 35), 0x8u);
    EXPECT_EQ(ClearBit(0xFFu, 33), 0xFDu);
}

} // namespace
} // namespace vkm::test
