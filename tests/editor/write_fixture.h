#pragma once

#include "device/emulated_fixture.h"
#include "editor/read_back.h"
#include "image/default_image.h"
#include "image/write_result.h"
#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>
#include <vector>

namespace vkm::test {

inline DeviceImage shippedImage()
{
    const Result<DeviceImage> image = loadDefaultImage(1);
    EXPECT_TRUE(image) << logText(image.message()).toStdString();
    return image.value_or(DeviceImage{});
}

// The section checksum worked out here rather than by the library under test.
inline std::uint8_t expectedChecksum(std::span<const std::uint8_t> section)
{
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < section.size(); ++i)
        sum += section[i];
    return static_cast<std::uint8_t>((sum & 0xFF) ^ 0x5A);
}

// A stored-image write command: 40 07 AH AL LH LL.
inline FeatureReport storedWriteCommand(unsigned address, unsigned length)
{
    return frame({0x40, 0x07, highByte(address), lowByte(address), highByte(length), lowByte(length)});
}

// The data reports of a stored-image write whose length is a multiple of 7.
inline std::vector<FeatureReport> dataReports(std::span<const std::uint8_t> bytes)
{
    std::vector<FeatureReport> reports;
    for (std::size_t first = 0; first < bytes.size(); first += 7) {
        FeatureReport report{0x41};
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(first), 7, report.begin() + 1);
        reports.push_back(report);
    }
    return reports;
}

inline QByteArray bytesOf(std::span<const std::uint8_t> bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

inline std::vector<FeatureReport> concat(std::initializer_list<std::vector<FeatureReport>> parts)
{
    std::vector<FeatureReport> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The emulated mouse holding the shipped image, found, with an editor state read from it (an I2C mouse).
class WritePathTest : public ::testing::Test {
protected:
    WritePathTest() : mouse(shippedImage()), link(mouse), memory(link, hooks, timing) {}

    void SetUp() override
    {
        mouse.setRestartDelay(std::chrono::milliseconds(0));
        ASSERT_TRUE(connect());
        state.mouseMemoryType = MemoryType::I2C;
        state.image = mouse.storedImage();
        fillEditorFromImage(state);
        rebuildKeyCodeTexts(state);
    }

    // A fresh start for the next case of a table: the mouse holds the shipped image again and is read anew.
    void startOver()
    {
        mouse.setStoredImage(shippedImage());
        refreshes = searches = 0;
        state = AppState{};
        SetUp();
    }

    bool find()
    {
        std::uint32_t version = 0;
        return link.findDevice(EmulatedMouse::DefaultVendorId, EmulatedMouse::DefaultProductId, version);
    }

    bool connect()
    {
        const bool found = find();
        mouse.clearFrames();
        return found;
    }

    // The window's part of a whole-image operation: counts page refreshes, and finds the mouse again after
    // the restart (the read-back that would follow is the window's).
    WriteCallbacks callbacks()
    {
        return {[this] {
                    ++refreshes;
                    refreshedWhileSuppressed = state.writeSuppressed;
                },
                [this] {
                    ++searches;
                    sentBeforeSearch = mouse.sentReports();
                    EXPECT_TRUE(find()) << "the mouse is back after the restart";
                }};
    }

    static constexpr FeatureReport RestartFrame{0x40, 0x0E};

    EmulatedMouse mouse;
    HidLink link;
    CountingHooks hooks;
    Timing timing;
    MemoryCommands memory;
    AppState state;
    int refreshes = 0;
    bool refreshedWhileSuppressed = false; // the pages were filled with writes suppressed
    int searches = 0;
    std::vector<FeatureReport> sentBeforeSearch; // the reports up to the restart; the search adds its own
};

} // namespace vkm::test
