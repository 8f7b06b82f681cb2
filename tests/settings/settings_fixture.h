#pragma once

#include "editor/write_fixture.h"
#include "image/image_bytes.h"
#include "image/image_copies.h"
#include "settings/setting_target.h"

namespace vkm::test {

// A live write command: 40 05 00 OFFSET D0 D1 D2 COUNT.
inline FeatureReport liveWrite(std::uint8_t offset, std::uint8_t d0, std::uint8_t d1 = 0, std::uint8_t d2 = 0,
                               std::uint8_t count = 1)
{
    return frame({0x40, 0x05, 0x00, offset, d0, d1, d2, count});
}

// The reports of a profile commit of `copies` (an I2C mouse), optionally with the identity block, ending with
// the User read and the profile byte sent as 0x0F and as `profileByte`.
inline std::vector<FeatureReport> commitReports(const ImageCopies& copies, bool withIdentity, std::uint8_t profileByte)
{
    std::vector<std::uint8_t> profiles;
    for (const auto& section : copies.profiles)
        profiles.insert(profiles.end(), section.begin(), section.end());
    std::vector<FeatureReport> reports{storedWriteCommand(192, 147)};
    for (const FeatureReport& data : dataReports(profiles))
        reports.push_back(data);
    if (withIdentity) {
        reports.push_back(storedWriteCommand(484, 12));
        FeatureReport first{0x41}, second{0x41};
        std::copy_n(copies.identity.begin(), 7, first.begin() + 1);
        // The second piece carries five new bytes; the last two stay from the first piece.
        std::copy_n(copies.identity.begin() + 7, 5, second.begin() + 1);
        std::copy_n(copies.identity.begin() + 5, 2, second.begin() + 6);
        reports.push_back(first);
        reports.push_back(second);
    }
    reports.push_back(frame({0x40, 0x06, 0x00, 0xA4, 0x00, 0x1C}));
    reports.push_back(liveWrite(0xA4, 0x0F));
    reports.push_back(liveWrite(0xA4, profileByte));
    return reports;
}

// The emulated mouse holding an image (the shipped one unless a case says otherwise), found, and the
// editor's section copies read from it.
class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() : mouse(shippedImage()), link(mouse), memory(link, hooks, timing) {}

    void SetUp() override { load(shippedImage()); }

    // The mouse holds `image` with right section checksums (cases change single bytes of it).
    void load(DeviceImage image)
    {
        for (const ImageArea area : {image::Vendor, image::User, image::Profile1, image::Profile2, image::Profile3})
            image[area.end() - 1] = expectedChecksum(std::span(image).subspan(area.offset, area.length));
        mouse.setRestartDelay(std::chrono::milliseconds(0));
        mouse.setStoredImage(image);
        std::uint32_t version = 0;
        ASSERT_TRUE(link.findDevice(EmulatedMouse::DefaultVendorId, EmulatedMouse::DefaultProductId, version));
        copies = ImageCopies{};
        splitImage(image, copies);
        mouse.clearFrames();
    }

    SettingTarget target() { return {copies, memory, MemoryType::I2C}; }

    void setButton(int profile, int button, const char* code)
    {
        const std::vector<std::uint8_t> bytes = hexBytes(code);
        std::copy(bytes.begin(), bytes.end(), copies.profiles[std::size_t(profile)].begin() + 4 * button);
    }

    std::vector<std::uint8_t> storedBytes(std::size_t offset, std::size_t length)
    {
        const auto stored = mouse.storedImage();
        return slice(stored, offset, length);
    }

    bool storedSectionsValid()
    {
        const auto stored = mouse.storedImage();
        for (const ImageArea area : {image::Vendor, image::User, image::Profile1, image::Profile2, image::Profile3})
            if (expectedChecksum(std::span(stored).subspan(area.offset, area.length)) != stored[area.end() - 1])
                return false;
        return true;
    }

    EmulatedMouse mouse;
    HidLink link;
    CountingHooks hooks;
    Timing timing;
    MemoryCommands memory;
    ImageCopies copies;
};

} // namespace vkm::test
