/*
 * Keeps the report rate in bits 5-4 of Vendor byte 4 and compares each choice with the last one
 * known, so that the caller is asked to restart only for a rate that differs.
 */
#include "settings/report_rate.h"

#include "device/memory_commands.h"

#include <algorithm>

namespace vkm {

namespace {

constexpr std::uint8_t OptionByte = 4;
constexpr int RateShift = 4;
constexpr std::uint8_t RateMask = 0x30;

} // namespace

int report_rate::choiceOf(int hertz)
{
    const auto found = std::find(Hertz.begin(), Hertz.end(), hertz);
    return found == Hertz.end() ? -1 : int(found - Hertz.begin());
}

// lastKnown_ is read from the copy through choice(), which relies on target_ being initialised
// first, as its declaration order ensures.
ReportRate::ReportRate(const SettingTarget& target) : target_(target), lastKnown_(choice()) {}

int ReportRate::choice() const
{
    return (target_.copies.vendor[OptionByte] & RateMask) >> RateShift;
}

ReportRateChoice ReportRate::choose(int choice)
{
    if (choice < 0 || choice >= int(report_rate::Hertz.size()))
        return {WriteResult::refusedWithKey(QStringLiteral("Str1023"))};
    std::uint8_t& byte = target_.copies.vendor[OptionByte];
    // Only bits 5-4 change: a byte of 0x3A with choice 1 becomes 0x0A | 0x10 = 0x1A.
    byte = static_cast<std::uint8_t>((byte & ~RateMask) | choice << RateShift);
    const bool sent = target_.memory.writeLiveBytes(OptionByte, byte, 0, 0, 1);
    const bool changed = choice != lastKnown_;
    // lastKnown_ takes the choice whether or not the write was sent, and a restart is asked for
    // only when the write was sent and the rate changed.
    lastKnown_ = choice;
    return {sentResult(sent), sent && changed};
}

} // namespace vkm
