#pragma once

#include "settings/setting_target.h"

#include <array>

namespace vkm {

namespace report_rate {
// The four rates in the order of their choices (Vendor byte 4 bits 5-4 = choice index).
inline constexpr std::array<int, 4> Hertz{125, 250, 500, 1000};
// The choice index of a rate in Hz, or -1.
int choiceOf(int hertz);
} // namespace report_rate

// What choosing a report rate asks of the caller besides the write.
struct ReportRateChoice {
    WriteResult result;
    bool restart = false; // the rate differs from the last one known: restart the mouse so it takes it up
};

// The USB report rate: bits 5-4 of Vendor byte 4. The model remembers the last rate it knows (the one read
// from the image when it was made, then each one chosen), so choosing the same rate again writes the byte
// but asks for no restart. Keep one model for as long as the image it was made from is shown.
class ReportRate {
public:
    explicit ReportRate(const SettingTarget& target);

    int choice() const; // 0..3 from the Vendor copy
    int hertz() const { return report_rate::Hertz[std::size_t(choice())]; }

    // Choice 0..3: the copy's bits 5-4 and byte 4 written to the live configuration.
    ReportRateChoice choose(int choice);

private:
    SettingTarget target_;
    int lastKnown_;
};

} // namespace vkm
