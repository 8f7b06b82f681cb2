// The real hidapi backend, linked against the stand-in library, carrying the memory commands, the device
// check, backup and restore to the emulated mouse, and what the library does that the backend interface hides.
#include "device/device_info_check.h"
#include "device/emulated_fixture.h"
#include "fake_hidapi.h"
#include "fake_sysfs.h"
#include "platform/hidapi_backend.h"

namespace vkm::test {
namespace {

using Call = FakeHidLibrary::Call;

// The mouse's identity codes in the pattern image (bytes 484 and 485).
constexpr AcceptedCodes PatternCodes{{484 % 251, 485 % 251}, {}};

// Wires an emulated mouse through the library and the hidapi backend into a HID link and memory
// commands, with a sysfs tree the backend reads report descriptors from.
class HidapiBackendTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so sysfs, mouse and library exist before the backend
    // takes sysfs.root() and the link and memory wrap them; memory also needs hooks and timing,
    // which are declared before it.
    HidapiBackendTest()
        : mouse(patternImage()), library(mouse), backend(sysfs.root()), link(backend), memory(link, hooks, timing)
    {
        // A zero restart delay lets a restarted mouse return without waiting, so the reconnect
        // inside restartDevice's callback can find it.
        mouse.setRestartDelay(std::chrono::milliseconds(0));
    }

    // Publishes the configuration descriptor for every interface the mouse lists.
    void publishMouse(int interfaces = 1)
    {
        // Only the first `interfaces` nodes get the vendor configuration descriptor; by default
        // that is interface 0 alone.
        for (int i = 0; i < interfaces; ++i)
            sysfs.publish(mouseNode(i), descriptors::vendorConfiguration);
    }
    // Asks the library for the hidraw node it gave the mouse's interface with this index; the
    // expectations below take interface 0 to be /dev/hidraw0.
    std::string mouseNode(int index) { return library.nodeOf("emulated:mouse/" + std::to_string(index)); }

    // Runs the link's device search, then clears the mouse's frame log and the library's call log,
    // so later checks see only what follows the connection; returns whether the search succeeded.
    bool connect()
    {
        std::uint32_t version = 0;
        const bool found = link.findDevice(EmulatedMouse::DefaultVendorId, EmulatedMouse::DefaultProductId, version);
        mouse.clearFrames();
        library.clearCalls();
        return found;
    }

    // Reduces the library's call log to the kind of each call, in order, so a whole sequence can
    // be compared at once.
    std::vector<Call> callKinds()
    {
        std::vector<Call> kinds;
        for (const FakeHidLibrary::Record& r : library.calls())
            kinds.push_back(r.call);
        return kinds;
    }

    FakeSysfs sysfs;
    EmulatedMouse mouse;
    FakeHidLibrary library;
    HidapiBackend backend;
    HidLink link;
    CountingHooks hooks;
    // Scaled-down timing keeps the waits inside each exchange short.
    Timing timing = Timing{}.scaledDown(1000);
    MemoryCommands memory;
};

TEST_F(HidapiBackendTest, ListsNodesWithLengthsFromSysfs)
{
    // Two mouse interfaces plus a device of another vendor give three nodes to list; the second
    // mouse interface gets a descriptor one byte short.
    mouse.setInterfaces({EmulatedMouse::Interface{}, EmulatedMouse::Interface{}});
    mouse.addUnrelatedDevice(0x046D, 0xC52B);
    publishMouse(1);
    const Descriptor& vendor = descriptors::vendorConfiguration;
    sysfs.publish(mouseNode(1), Descriptor(vendor.begin(), vendor.end() - 1)); // cut short: lengths unknown
    sysfs.publish(library.nodeOf("emulated:other/0"), descriptors::keyboardWithReportIds);

    // Report lengths come from the sysfs descriptors: 8-byte feature and input reports for
    // interface 0, 9-byte input reports for the keyboard descriptor of the other device.
    const std::vector<HidInterfaceInfo> list = backend.enumerate();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].path, "/dev/hidraw0");
    EXPECT_EQ(list[0].vendorId, 0x1BCF);
    EXPECT_EQ(list[0].productId, 0x08B8);
    EXPECT_EQ(list[0].version, 0x0100);
    EXPECT_EQ(list[0].featureReportLength, 8);
    EXPECT_EQ(list[0].inputReportLength, 8);
    // A truncated descriptor leaves the feature length at 0 instead of a partly parsed value, and
    // the backend reports its state as Truncated.
    EXPECT_EQ(list[1].featureReportLength, 0);
    EXPECT_EQ(backend.descriptor(list[1].path).state, DescriptorState::Truncated);
    EXPECT_EQ(list[2].vendorId, 0x046D);
    EXPECT_EQ(list[2].inputReportLength, 9);

    // The search takes the interface with known 8-byte feature reports and skips the unknown one.
    ASSERT_TRUE(connect());
    EXPECT_EQ(library.openHandles(), 2); // the command/data handle and the event handle of interface 0
    // Every frame of a device-info exchange went to interface 0, so the search never used the
    // interface whose lengths are unknown.
    ASSERT_TRUE(memory.queryDeviceInfo());
    for (const EmulatedMouse::Frame& f : mouse.frames())
        EXPECT_EQ(f.interfaceIndex, 0);
}

TEST_F(HidapiBackendTest, MemoryCommandsSendWholeFramesWithTheReportIdInFront)
{
    publishMouse();
    ASSERT_TRUE(connect());
    std::array<std::uint8_t, 12> identity{};
    // Reading 12 bytes at 484 takes one command and two fetches; the command frame carries 484 as
    // 0x01, 0xE4 and 12 as 0x00, 0x0C.
    ASSERT_TRUE(memory.readStored(484, identity));
    EXPECT_EQ(callKinds(), (std::vector{Call::SendFeature, Call::GetFeature, Call::GetFeature}));
    const std::vector<FakeHidLibrary::Record>& calls = library.calls();
    EXPECT_EQ(calls[0].bytes, (std::vector<std::uint8_t>{0x40, 0x09, 0x01, 0xE4, 0x00, 0x0C, 0x00, 0x00}));
    // Each of the three calls moves a full 8-byte frame with the report id included, and the
    // library reports all 8 bytes moved.
    for (const FakeHidLibrary::Record& r : calls) {
        EXPECT_EQ(r.bytes.size(), 8u);
        EXPECT_EQ(r.result, 8);
    }
    // The fetches go out under a different report id from the command's.
    EXPECT_EQ(calls[1].bytes[0], 0x41);
    // The pattern image holds i % 251 at byte i, so the 12 bytes run from 484 % 251 to 495 % 251.
    EXPECT_EQ(identity[0], 484 % 251);
    EXPECT_EQ(identity[11], 495 % 251);

    const std::array<std::uint8_t, 4> code{0x01, 0x02, 0x00, 0x00};
    // The written quad lands in the live configuration at its offset, so the code's byte 1 ends up
    // at offset 41.
    ASSERT_TRUE(memory.writeLiveQuad(40, code));
    EXPECT_EQ(library.calls().back().bytes, (std::vector<std::uint8_t>{0x40, 0x05, 0x01, 40, 0x01, 0x02, 0x00, 0x00}));
    EXPECT_EQ(mouse.liveConfiguration()[41], 0x02);
}

TEST_F(HidapiBackendTest, DeviceCheckBackupAndRestore)
{
    publishMouse();
    ASSERT_TRUE(connect());
    // PatternCodes matches the identity bytes that the pattern image holds at 484 and 485, so the
    // check accepts the mouse.
    EXPECT_EQ(checkDeviceInfo(memory, MemoryType::I2C, PatternCodes).outcome, DeviceCheckOutcome::Accepted);

    EmulatedMouse::StoredImage backup{};
    ASSERT_TRUE(memory.readStored(0, backup));
    EXPECT_EQ(backup, patternImage());

    // Two changed bytes far apart, at 600 and 2047, show that the write covers more than the start
    // of the image.
    EmulatedMouse::StoredImage profile = backup;
    profile[600] = 0x5A;
    profile[2047] = 0xA5;
    ASSERT_TRUE(memory.writeStored(0, profile));
    bool back = false;
    // restartDevice hands reconnection to the callback; the check inside it confirms the mouse
    // answers again before anything is read back.
    memory.restartDevice([&] {
        back =
            connect() && checkDeviceInfo(memory, MemoryType::I2C, PatternCodes).outcome == DeviceCheckOutcome::Accepted;
    });
    ASSERT_TRUE(back) << "the mouse comes back under the same node and is opened afresh";
    EXPECT_EQ(mouse.restartCount(), 1);
    EmulatedMouse::StoredImage readBack{};
    // Reading back after the restart shows that the profile stayed in stored memory through it.
    ASSERT_TRUE(memory.readStored(0, readBack));
    EXPECT_EQ(readBack, profile);
}

TEST_F(HidapiBackendTest, FailedAndShortResultsAreFailuresWithTheLibrarysText)
{
    publishMouse();
    // Each case forces one library call to fail or to move fewer bytes, and gives the text the
    // backend or the link must then report.
    struct Case {
        const char* name;
        Call call;
        int result;
        std::wstring error;
        std::string lastError;
    };
    const Case cases[] = {
        {"send fails", Call::SendFeature, -1, L"ioctl (SFEATURE): Input/output error",
         "ioctl (SFEATURE): Input/output error"},
        {"send is short", Call::SendFeature, 5, L"", "sending a feature report: 5 of 8 bytes"},
        {"fetch fails", Call::GetFeature, -1, L"ioctl (GFEATURE): Input/output error",
         "ioctl (GFEATURE): Input/output error"},
        {"fetch is short", Call::GetFeature, 1, L"", "the mouse answered a fetch with 1 bytes instead of 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(connect());
        // connect runs before the forced result is set, so the search itself is unaffected; the
        // result stays in force until clearForcedResults at the end of the iteration.
        library.forceResult(c.call, c.result, c.error);
        // A failed send reports the library's own error text; a short send, which has no library
        // text, reports the byte count instead.
        if (c.call == Call::SendFeature) {
            EXPECT_FALSE(link.sendCommand({command::DeviceInfo}));
            EXPECT_EQ(backend.lastError(), c.lastError);
        } else {
            // The length of a reply is the link's to judge; the library's own text reaches its failure.
            EXPECT_EQ(link.fetchReply(), ReportPayload({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}))
                << "a short or failed fetch never passes for a reply";
            EXPECT_TRUE(link.lastFailure().contains(QString::fromStdString(c.lastError)))
                << link.lastFailure().toStdString();
        }
        library.clearForcedResults();
    }
}

TEST_F(HidapiBackendTest, FaultsOfTheMouseReachTheCallerAsFailures)
{
    publishMouse();
    // The search still succeeds, but with only a data handle, and the backend keeps the text of
    // the refusal.
    mouse.setInterfaces({EmulatedMouse::Interface{false, true}}); // refuses SetFeature
    ASSERT_TRUE(connect());
    EXPECT_FALSE(link.hasCommandHandle());
    EXPECT_TRUE(link.hasDataHandle());
    EXPECT_EQ(backend.lastError(), "ioctl (SFEATURE): Broken pipe");

    // With a normal interface restored, the reconnect gives a full link for the vanishing case.
    mouse.setInterfaces({EmulatedMouse::Interface{}});
    ASSERT_TRUE(connect());
    mouse.vanishAfterReports(3); // unplugged after the command and two fetches
    std::vector<std::uint8_t> image(28, 0x00);
    EXPECT_FALSE(memory.readStored(0, image)) << "the read ends at the first fetch that fails";
    // Each fetch carries 7 data bytes behind the report id, so the two fetches made before the
    // mouse vanished fill bytes 0 to 13; from byte 14 on, the buffer holds 0xFF.
    EXPECT_EQ(image[13], 13);
    EXPECT_EQ(image[14], 0xFF);
    EXPECT_FALSE(memory.queryDeviceInfo()) << "the gone mouse takes no command";

    // Reading an event report from the vanished node returns -1, and the backend keeps the
    // library's read error.
    std::array<std::uint8_t, 8> event{};
    const WakeSignal wake;
    EXPECT_EQ(link.readEventReport(event, wake), -1);
    EXPECT_EQ(backend.lastError(), "read: No such device");
}

// A refused open sets permissionDenied on the link, and the backend's text names the path; a node
// that vanished after being listed fails the same search without that flag.
TEST_F(HidapiBackendTest, RefusedOpenIsToldApartFromAVanishedNode)
{
    publishMouse();
    mouse.setPermissionDenied(true);
    std::uint32_t version = 0;
    EXPECT_FALSE(link.findDevice(EmulatedMouse::DefaultVendorId, EmulatedMouse::DefaultProductId, version));
    EXPECT_TRUE(link.permissionDenied());
    EXPECT_EQ(backend.lastError(), "Failed to open a device with path '/dev/hidraw0': Permission denied");

    mouse.setPermissionDenied(false);
    library.afterEnumerate = [this] { mouse.unplug(); }; // listed, then gone before the open
    EXPECT_FALSE(link.findDevice(EmulatedMouse::DefaultVendorId, EmulatedMouse::DefaultProductId, version));
    EXPECT_FALSE(link.permissionDenied());
    EXPECT_EQ(backend.lastError(), "Failed to open a device with path '/dev/hidraw0': No such file or directory");

    // status starts as Opened so the check shows that open overwrites it; a path never listed
    // fails without leaving any handle open.
    OpenStatus status = OpenStatus::Opened;
    EXPECT_FALSE(backend.open("/dev/hidraw9", status));
    EXPECT_EQ(status, OpenStatus::Failed);
    EXPECT_EQ(library.openHandles(), 0);
}

TEST_F(HidapiBackendTest, EveryOpenedHandleIsClosedAndTheLibraryReleased)
{
    publishMouse();
    ASSERT_TRUE(connect());
    EXPECT_TRUE(library.initialised());
    EXPECT_EQ(library.openHandles(), 2);
    // disconnect closes both the command/data handle and the event handle.
    link.disconnect();
    EXPECT_EQ(library.openHandles(), 0);
    {
        // A second backend lives only inside this block; once it is destroyed, the library no
        // longer reports itself initialised.
        HidapiBackend second(sysfs.root());
    }
    EXPECT_FALSE(library.initialised());
}

} // namespace
} // namespace vkm::test
