#pragma once

#include "settings/setting_target.h"

#include <QString>
#include <span>

namespace vkm {

// One option selector of the engineering page: a bit field of Vendor bytes 4..8 (the controller registers
// 0x70E0, 0x70E4..0x70E7 are loaded from them) and its items, each standing for one field value.
struct DeviceOption {
    struct Item {
        const char* text;
        std::uint8_t value;    // the field value the item writes
        int alsoReadFrom = -1; // a field value no item writes that the mouse still reads as this item
    };

    const char* name;  // the selector's control name ("cb_ICType")
    const char* label; // its caption
    std::uint8_t byte; // Vendor byte 4..8
    std::uint8_t shift;
    std::uint8_t width;
    std::span<const Item> items;

    std::uint8_t mask() const { return static_cast<std::uint8_t>(((1u << width) - 1u) << shift); }
};

// Every option selector in page order; the report rate (byte 4 bits 5-4) is the ReportRate model's.
std::span<const DeviceOption> deviceOptions();
// The selector named `name` (the control name, any case), or null.
const DeviceOption* findDeviceOption(const QString& name);
// The caption of the group of an option byte: "Option 0 (0x70E0)" for byte 4, "Option 4 (0x70E4)".."Option 7
// (0x70E7)" for bytes 5..8.
QString optionGroupTitle(std::uint8_t byte);

// The item (0-based) the copies' bits stand for: the first item with that value, else the item that also reads
// from it, or -1 when none does.
int chosenOptionItem(const DeviceOption& option, const ImageCopies& copies);
// The item's value into the option's bits of its byte (the other bits kept), then the whole byte to the live
// configuration. An item out of range is refused.
WriteResult chooseOptionItem(const SettingTarget& target, const DeviceOption& option, int item);

} // namespace vkm
