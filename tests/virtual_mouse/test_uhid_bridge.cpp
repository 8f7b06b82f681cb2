/*
 * Tests UhidBridge, which stands between the kernel's uhid interface and an EmulatedMouse. It
 * creates the device when the mouse is present, answers the kernel's feature report requests with
 * the mouse's verdict, and removes the device when the mouse goes away. The fixture captures every
 * event the bridge writes through its callback, in order, and uses kernelAccepts to decide whether
 * each write is taken. Cases feed raw uhid_event requests built by small helpers, then read the
 * replies back field by field.
 */
#include "device/emulated_faults.h"
#include "device/feature_report.h"
#include "device/report_descriptor.h"
#include "support/result_check.h"
#include "virtual_mouse/uhid_bridge.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <linux/input.h>
#include <vector>

namespace vkm {
namespace {

// Bytes run 0 to 250 and then repeat, so slices starting at different offsets within 251 bytes
// differ, and a read at the wrong offset shows.
EmulatedMouse::StoredImage patternImage()
{
    EmulatedMouse::StoredImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i % 251);
    return image;
}

// Builds a get request with only id, number and type, or a set request whose data is copied in.
// The size is cut to 16 bits, and the data must fit the event's buffer.
uhid_event request(std::uint32_t type, std::uint32_t id, std::uint8_t reportNumber, std::uint8_t reportType,
                   std::vector<std::uint8_t> data = {})
{
    uhid_event event{};
    event.type = type;
    if (type == UHID_GET_REPORT) {
        event.u.get_report = {id, reportNumber, reportType};
    } else {
        event.u.set_report.id = id;
        event.u.set_report.rnum = reportNumber;
        event.u.set_report.rtype = reportType;
        event.u.set_report.size = static_cast<std::uint16_t>(data.size());
        std::copy(data.begin(), data.end(), event.u.set_report.data);
    }
    return event;
}

uhid_event setFeature(std::uint32_t id, std::vector<std::uint8_t> report)
{
    // The report number is taken from the first data byte, where numbered HID reports carry it; an
    // empty report gets 0.
    const std::uint8_t number = report.empty() ? 0 : report[0];
    return request(UHID_SET_REPORT, id, number, UHID_FEATURE_REPORT, std::move(report));
}

uhid_event getFeature(std::uint32_t id, std::uint8_t number)
{
    return request(UHID_GET_REPORT, id, number, UHID_FEATURE_REPORT);
}

// The bridge over an emulated mouse, with every event it writes to the kernel kept in order.
struct BridgeFixture : ::testing::Test {
    EmulatedMouse mouse{patternImage()};
    std::vector<uhid_event> sent;
    bool kernelAccepts = true;
    // Every write is recorded even when kernelAccepts is false, so a refused event still shows in
    // sent.
    UhidBridge bridge{mouse, [this](const uhid_event& event) {
                          sent.push_back(event);
                          return kernelAccepts;
                      }};

    // Brings the device up and clears sent, so each test then sees only the events its own steps
    // cause.
    void createDevice()
    {
        ASSERT_TRUE(bridge.followPresence());
        ASSERT_EQ(sent.size(), 1u);
        sent.clear();
    }
    std::vector<std::uint32_t> sentTypes() const
    {
        std::vector<std::uint32_t> types;
        for (const uhid_event& event : sent)
            types.push_back(event.type);
        return types;
    }
};

TEST_F(BridgeFixture, CreatesTheDeviceWithTheMouseIdsAndItsOwnDescriptor)
{
    ASSERT_TRUE(bridge.followPresence());
    ASSERT_EQ(sentTypes(), std::vector<std::uint32_t>{UHID_CREATE2});
    const uhid_create2_req& create = sent[0].u.create2;
    EXPECT_EQ(create.vendor, 0x1BCFu);
    EXPECT_EQ(create.product, 0x08B8u);
    EXPECT_EQ(create.bus, BUS_USB);
    const std::vector<std::uint8_t> descriptor(create.rd_data, create.rd_data + create.rd_size);
    // The descriptor handed to the kernel is the mouse's own report descriptor 0. Parsing it gives
    // feature and input reports of FeatureReportLength each.
    EXPECT_EQ(descriptor, mouse.reportDescriptor(0));
    const ReportLengths lengths = parseReportDescriptor(descriptor);
    EXPECT_EQ(lengths.feature, FeatureReportLength);
    EXPECT_EQ(lengths.input, FeatureReportLength);
    EXPECT_TRUE(bridge.deviceCreated());
    EXPECT_TRUE(bridge.followPresence()); // nothing changed: nothing more is sent
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(BridgeFixture, ADeviceTheKernelRefusesIsNotTakenAsCreated)
{
    kernelAccepts = false;
    // A refused CREATE2 makes followPresence fail and leaves deviceCreated false.
    EXPECT_FALSE(bridge.followPresence());
    EXPECT_FALSE(bridge.deviceCreated());
}

// Each request of the kernel is answered once, with its own id, and only feature reports the mouse takes pass.
TEST_F(BridgeFixture, AnswersEachRequestWithItsIdAndTheMouseVerdict)
{
    createDevice();
    struct Case {
        const char* name;
        uhid_event event;
        std::uint32_t replyType;
        int error;
    };
    // Only full eight-byte feature reports with a declared number are accepted. The wrong length,
    // an output report, an input fetch, an undeclared number and fetching the command report are
    // each answered with EIO.
    const Case cases[] = {
        {"device query", setFeature(11, {0x40, 0x0D, 0, 0, 0, 0, 0, 0}), UHID_SET_REPORT_REPLY, 0},
        {"its reply", getFeature(12, report_id::Data), UHID_GET_REPORT_REPLY, 0},
        {"seven-byte report", setFeature(13, {0x40, 0x0D, 0, 0, 0, 0, 0}), UHID_SET_REPORT_REPLY, EIO},
        {"output report", request(UHID_SET_REPORT, 14, 0x40, UHID_OUTPUT_REPORT, {0x40, 0x0D, 0, 0, 0, 0, 0, 0}),
         UHID_SET_REPORT_REPLY, EIO},
        {"input report fetched", request(UHID_GET_REPORT, 15, report_id::Event, UHID_INPUT_REPORT),
         UHID_GET_REPORT_REPLY, EIO},
        {"undeclared report number", getFeature(16, 0x07), UHID_GET_REPORT_REPLY, EIO},
        {"command report fetched", getFeature(17, report_id::Command), UHID_GET_REPORT_REPLY, EIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // handle returns true in every row, even those answered with EIO, since a refused request
        // still gets its reply.
        ASSERT_TRUE(bridge.handle(c.event));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].type, c.replyType);
        if (c.replyType == UHID_GET_REPORT_REPLY) {
            EXPECT_EQ(sent[0].u.get_report_reply.id, c.event.u.get_report.id);
            EXPECT_EQ(sent[0].u.get_report_reply.err, c.error);
        } else {
            EXPECT_EQ(sent[0].u.set_report_reply.id, c.event.u.set_report.id);
            EXPECT_EQ(sent[0].u.set_report_reply.err, c.error);
        }
    }
}

TEST_F(BridgeFixture, AFetchReplyStartsWithTheReportIdAsTheReaderGetsItByteForByte)
{
    createDevice();
    ASSERT_TRUE(bridge.handle(setFeature(1, {0x40, 0x09, 0x00, 0x10, 0x00, 0x07, 0, 0}))); // read 7 stored bytes
    ASSERT_TRUE(bridge.handle(getFeature(2, report_id::Data)));
    ASSERT_EQ(sent.size(), 2u);
    const uhid_get_report_reply_req& reply = sent[1].u.get_report_reply;
    ASSERT_EQ(reply.err, 0);
    const std::vector<std::uint8_t> bytes(reply.data, reply.data + reply.size);
    const EmulatedMouse::StoredImage image = patternImage();
    std::vector<std::uint8_t> expected{report_id::Data};
    // The reply is the report id followed by image bytes 0x10 through 0x16, matching the offset
    // 0x10 and count 7 that the set request carried.
    expected.insert(expected.end(), image.begin() + 0x10, image.begin() + 0x17);
    EXPECT_EQ(bytes, expected);
}

TEST_F(BridgeFixture, AStoredWriteThroughTheKernelLandsInTheStoredImage)
{
    createDevice();
    ASSERT_TRUE(bridge.handle(setFeature(1, {0x40, 0x07, 0x01, 0x00, 0x00, 0x07, 0, 0})));
    // The first report's 0x01 0x00 and 0x07 match where and how much is written. The 0x41 report
    // then carries the seven bytes, which land at 0x100 through 0x106.
    ASSERT_TRUE(bridge.handle(setFeature(2, {0x41, 1, 2, 3, 4, 5, 6, 7})));
    for (const uhid_event& reply : sent)
        EXPECT_EQ(reply.u.set_report_reply.err, 0);
    const EmulatedMouse::StoredImage image = mouse.storedImage();
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 0x100, image.begin() + 0x107),
              (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7}));
}

// The restart command is answered first; then the device goes, and it is made anew when the mouse is back.
TEST_F(BridgeFixture, ARestartAnswersThenRemovesTheDeviceAndCreatesItAgainOnReturn)
{
    createDevice();
    ASSERT_TRUE(bridge.handle(setFeature(5, {0x40, 0x0E, 0, 0, 0, 0, 0, 0})));
    // The reply comes before UHID_DESTROY, so the pending request is answered while the device
    // still exists.
    ASSERT_EQ(sentTypes(), (std::vector<std::uint32_t>{UHID_SET_REPORT_REPLY, UHID_DESTROY}));
    EXPECT_EQ(sent[0].u.set_report_reply.err, 0);
    EXPECT_FALSE(bridge.deviceCreated());
    sent.clear();
    // Once the device is destroyed, a request still gets its reply, with EIO.
    ASSERT_TRUE(bridge.handle(getFeature(6, report_id::Data))); // a late request finds no mouse
    ASSERT_EQ(sentTypes(), std::vector<std::uint32_t>{UHID_GET_REPORT_REPLY});
    EXPECT_EQ(sent[0].u.get_report_reply.err, EIO);
    sent.clear();
    mouse.plug();
    ASSERT_TRUE(bridge.followPresence());
    EXPECT_EQ(sentTypes(), std::vector<std::uint32_t>{UHID_CREATE2});
    EXPECT_TRUE(bridge.deviceCreated());
    sent.clear();
    ASSERT_TRUE(bridge.handle(setFeature(7, {0x40, 0x0D, 0, 0, 0, 0, 0, 0}))); // the new device answers
    EXPECT_EQ(sent[0].u.set_report_reply.err, 0);
}

TEST_F(BridgeFixture, AMouseThatVanishesMidTransferTakesTheDeviceWithIt)
{
    createDevice();
    // With this fault installed, the query is still answered and the device is then destroyed.
    ASSERT_TRUE(test::succeeded(applyEmulatedFaults(mouse, QStringLiteral("vanish-after:1"))));
    ASSERT_TRUE(bridge.handle(setFeature(1, {0x40, 0x0D, 0, 0, 0, 0, 0, 0})));
    EXPECT_EQ(sentTypes(), (std::vector<std::uint32_t>{UHID_SET_REPORT_REPLY, UHID_DESTROY}));
}

TEST_F(BridgeFixture, ALongReplyIsPassedOnAtItsLength)
{
    createDevice();
    ASSERT_TRUE(test::succeeded(applyEmulatedFaults(mouse, QStringLiteral("long-reply-after:0"))));
    ASSERT_TRUE(bridge.handle(getFeature(1, report_id::Data)));
    EXPECT_EQ(sent.at(0).u.get_report_reply.err, 0);
    // The reply keeps the 12-byte length the mouse gave, with no error.
    EXPECT_EQ(sent.at(0).u.get_report_reply.size, 12);
}

TEST_F(BridgeFixture, ControlLinesPressButtonsAndPlugTheMouse)
{
    createDevice();
    struct Case {
        const char* line;
        UhidBridge::Control result;
        std::vector<std::uint32_t> events;
        std::vector<std::vector<std::uint8_t>> inputReports;
    };
    // Rows run in order on one bridge. The second unplug finds no device and sends nothing, then
    // plug creates the device again. A button line yields a press report and a release report,
    // with byte 3 set for the button and then cleared.
    const Case cases[] = {
        {"dpi",
         UhidBridge::Control::Done,
         {UHID_INPUT2, UHID_INPUT2},
         {{0x42, 0, 0, 0x01, 0, 0, 0, 0}, {0x42, 0, 0, 0x00, 0, 0, 0, 0}}},
        {"profile",
         UhidBridge::Control::Done,
         {UHID_INPUT2, UHID_INPUT2},
         {{0x42, 0, 0, 0x08, 0, 0, 0, 0}, {0x42, 0, 0, 0x00, 0, 0, 0, 0}}},
        {"unplug", UhidBridge::Control::Done, {UHID_DESTROY}, {}},
        {"unplug", UhidBridge::Control::Done, {}, {}},
        {"plug", UhidBridge::Control::Done, {UHID_CREATE2}, {}},
        {"press", UhidBridge::Control::Unknown, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        sent.clear();
        EXPECT_EQ(bridge.control(c.line), c.result);
        EXPECT_EQ(sentTypes(), c.events);
        std::vector<std::vector<std::uint8_t>> reports;
        for (const uhid_event& event : sent)
            if (event.type == UHID_INPUT2) {
                const std::uint8_t* data = event.u.input2.data; // the event is packed: no reference to its fields
                reports.emplace_back(data, data + event.u.input2.size);
            }
        EXPECT_EQ(reports, c.inputReports);
    }
}

TEST_F(BridgeFixture, AButtonPressedWhileTheKernelRefusesIsReported)
{
    createDevice();
    kernelAccepts = false;
    // With the kernel refusing the input events, the press is reported as KernelRefused instead of
    // Done.
    EXPECT_EQ(bridge.control("dpi"), UhidBridge::Control::KernelRefused);
}

} // namespace
} // namespace vkm
