/*
 * Checks readHidrawDescriptor, which maps a hidraw device path to its report descriptor under a
 * given sysfs root and returns a state plus input, output and feature report lengths. A table of
 * cases publishes different descriptors, or none, each in a fresh fake sysfs, and checks that
 * every state other than Read comes with the default, empty lengths. A second test pins the file
 * the read opens and shows that a root without that tree yields Missing.
 */
#include "fake_sysfs.h"
#include "platform/sysfs_descriptor.h"

#include <gtest/gtest.h>

#include <functional>

namespace vkm::test {
namespace {

TEST(SysfsDescriptor, LengthsOrAClearReasonForEveryNode)
{
    using State = DescriptorState;
    const Descriptor& vendor = descriptors::vendorConfiguration;
    struct Case {
        const char* name;
        std::string path;
        std::function<void(const FakeSysfs&, const std::string&)> publish;
        State state;
        ReportLengths lengths; // input, output, feature
    };
    // Builds a publish step that captures the bytes by copy, so each case owns its descriptor
    // after the argument is gone.
    auto publish = [](const Descriptor& bytes) {
        return [bytes](const FakeSysfs& sysfs, const std::string& path) { sysfs.publish(path, bytes); };
    };
    // Paths that are not plain hidraw nodes, such as "/dev/hidraw2/.." or a hiddev path, give
    // NotHidraw even when a descriptor is published; a descriptor cut inside an item and one
    // missing only its last byte both give Truncated.
    const Case cases[] = {
        {"mouse configuration interface", "/dev/hidraw2", publish(vendor), State::Read, {8, 0, 8}},
        {"gaming mouse pointer", "/dev/hidraw0", publish(descriptors::gamingMousePointer), State::Read, {7, 0, 0}},
        {"keyboard with report ids",
         "/dev/hidraw1",
         publish(descriptors::keyboardWithReportIds),
         State::Read,
         {9, 2, 0}},
        {"other vendor page", "/dev/hidraw11", publish(descriptors::otherVendorPage), State::Read, {33, 0, 65}},
        {"truncated inside an item",
         "/dev/hidraw3",
         publish(Descriptor(vendor.begin(), vendor.begin() + 12)),
         State::Truncated,
         {}},
        {"truncated between items",
         "/dev/hidraw3",
         publish(Descriptor(vendor.begin(), vendor.end() - 1)),
         State::Truncated,
         {}},
        {"empty", "/dev/hidraw4", publish({}), State::Empty, {}},
        {"unreadable",
         "/dev/hidraw5",
         [](const FakeSysfs& sysfs, const std::string& path) { sysfs.publishUnreadable(path); },
         State::Unreadable,
         {}},
        {"node without descriptor",
         "/dev/hidraw6",
         [](const FakeSysfs& sysfs, const std::string& path) { sysfs.publishWithoutDescriptor(path); },
         State::Missing,
         {}},
        {"node missing from sysfs", "/dev/hidraw7", [](const FakeSysfs&, const std::string&) {}, State::Missing, {}},
        {"path leaving the hidraw folder", "/dev/hidraw2/..", publish(vendor), State::NotHidraw, {}},
        {"not a hidraw node", "/dev/usb/hiddev0", [](const FakeSysfs&, const std::string&) {}, State::NotHidraw, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fake sysfs per case keeps one case's published nodes from being seen by the
        // next.
        const FakeSysfs sysfs;
        c.publish(sysfs, c.path);
        const HidrawDescriptor read = readHidrawDescriptor(sysfs.root(), c.path);
        // On a mismatch, the message shows the text for the state that was read.
        EXPECT_EQ(read.state, c.state) << descriptorStateText(read.state);
        EXPECT_EQ(read.lengths.input, c.lengths.input);
        EXPECT_EQ(read.lengths.output, c.lengths.output);
        EXPECT_EQ(read.lengths.feature, c.lengths.feature);
    }
}

TEST(SysfsDescriptor, ReadsTheNodeUnderTheGivenRoot)
{
    const FakeSysfs sysfs;
    sysfs.publish("/dev/hidraw2", descriptors::vendorConfiguration);
    const HidrawDescriptor read = readHidrawDescriptor(sysfs.root(), "/dev/hidraw2");
    // The read resolves the node name below the root it is given, and a root without that tree
    // gives Missing.
    EXPECT_EQ(read.file, sysfs.root() + "/class/hidraw/hidraw2/device/report_descriptor");
    EXPECT_EQ(readHidrawDescriptor(sysfs.root() + "/elsewhere", "/dev/hidraw2").state, DescriptorState::Missing);
}

} // namespace
} // namespace vkm::test
