#pragma once

#include "device/emulated_mouse.h"
#include "device/hid_link.h"
#include "device/memory_commands.h"

#include <functional>
#include <gtest/gtest.h>

namespace vkm::test {

// A stored image whose byte n is n mod 251, so misplaced bytes show.
inline EmulatedMouse::StoredImage patternImage()
{
    EmulatedMouse::StoredImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i % 251);
    return image;
}

// Counts what a device exchange asked of the window; pauses take no time.
struct CountingHooks : ExchangeHooks {
    int shown = 0;
    int hidden = 0;
    int pauses = 0;
    std::vector<std::chrono::milliseconds> waits; // every pause, in order
    std::function<void()> duringPause;            // what happens in the world meanwhile
    void showLoading() override { ++shown; }
    void hideLoading() override { ++hidden; }
    void pause(std::chrono::milliseconds duration) override
    {
        ++pauses;
        waits.push_back(duration);
        if (duringPause)
            duringPause();
    }
};

inline FeatureReport frame(std::initializer_list<std::uint8_t> bytes)
{
    FeatureReport report{};
    std::copy(bytes.begin(), bytes.end(), report.begin());
    return report;
}

// An emulated mouse, a link that has found it, and the memory commands on top.
class EmulatedMouseTest : public ::testing::Test {
protected:
    EmulatedMouseTest() : mouse(patternImage()), link(mouse), memory(link, hooks, timing) {}

    bool connect()
    {
        std::uint32_t version = 0;
        const bool found = link.findDevice(EmulatedMouse::DefaultVendorId, EmulatedMouse::DefaultProductId, version);
        mouse.clearFrames();
        return found;
    }

    std::vector<FeatureReport> sentFrames() { return mouse.sentReports(); }

    int fetchCount()
    {
        int count = 0;
        for (const auto& f : mouse.frames())
            count += f.kind == EmulatedMouse::Frame::Kind::GetFeature;
        return count;
    }

    EmulatedMouse mouse;
    HidLink link;
    CountingHooks hooks;
    Timing timing;
    MemoryCommands memory;
};

} // namespace vkm::test
