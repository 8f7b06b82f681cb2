/*
 * Holds the table of engineering-page option selectors, each a bit field of a Vendor byte with its
 * item texts and values, and maps between item indices and those bits. chosenOptionItem decodes a
 * field from the copies. chooseOptionItem checks the index, merges the item's value into the byte
 * without touching the other bits and sends that one byte to the live configuration.
 * findDeviceOption looks a selector up by its control name, ignoring case.
 */
#include "settings/device_options.h"

#include "device/memory_commands.h"

#include <algorithm>
#include <array>

namespace vkm {

namespace {

using Item = DeviceOption::Item;

constexpr Item DisableEnable[] = {{"Disable", 0}, {"Enable", 1}};
// Items 0 and 1 share the same text, and chosenOptionItem still tells them apart by value.
constexpr Item IcTypes[] = {{"42070", 0}, {"42070", 1}, {"42071", 2}, {"42072/42071", 3}};
constexpr Item Packages[] = {{"Zeth LED", 0}, {"RGB LED", 1}};
constexpr Item KeyMatrixTypes[] = {{"IO", 0}, {"Multi Key", 1}};
// Field 0 means no indication as well, although the selector writes 1 for it.
constexpr Item CpiIndications[] = {{"No Indication", 1, 0}, {"Fade ", 2}, {"Flash", 3}};
// Item order need not follow field value: the first CPI set item writes 3, so index and value
// differ.
constexpr Item CpiSets[] = {
    {"800,1200,1600,2400", 3}, {"600,1200,2400,4800", 2}, {"1000,2400,3200,6000", 1}, {"400,800,1600,2400", 0}};
constexpr Item CpiLevels[] = {{"1st", 0}, {"4th", 1}, {"3rd", 2}, {"2nd", 3}};
constexpr Item Rotations[] = {{"270°", 0}, {"180°", 1}, {"90°", 2}, {"0 °", 3}};
constexpr Item Prescales[] = {{"1.00x", 3}, {"1.12x", 1}, {"1.25x", 2}, {"1.33x", 0}};
constexpr Item FireRates[] = {{"Random", 0}, {"3Hz", 1}, {"4Hz", 2}, {"5Hz", 3}};
constexpr Item FireCounts[] = {{"Continue", 0}, {"4 times", 1}, {"3 times", 2}, {"2 times", 3}};
constexpr Item LedCtrl0[] = {{"open drain", 0}, {"drive high", 1}};
constexpr Item LedCtrl1[] = {{"high active", 0}, {"low active", 1}};
constexpr Item LedModeFuses[] = {
    {"1/F3(ZK LED)", 0}, {"2/F2(ZK LED)", 1}, {"5/F1(ZK LED)", 2}, {"4/2(28s Sync LED)", 3}};
constexpr Item ComboKeyTimes[] = {{"2s", 0}, {"3s", 1}};
constexpr Item UsbCdr[] = {{"CDR2", 0}, {"CDR1", 1}};
constexpr Item SensorSleep[] = {{"Enable", 0}, {"Disable", 1}};
constexpr Item LedPower[] = {{"drive high", 0}, {"open drain", 1}};

// Fields of the same byte must not overlap, because each write keeps only the bits outside its own
// mask. Byte 5 uses bits 7, 6, 5-4, 3-2 and 1-0. Byte 4 leaves bits 5-4 free for the report rate.
const std::array<DeviceOption, 22> Options{{
    {"cb_ICType", "IC Type:", 4, 6, 2, IcTypes},
    {"cb_SensorEnhance", "Sensor enhance:", 4, 3, 1, DisableEnable},
    {"cb_Package", "LED Type:", 5, 7, 1, Packages},
    {"cb_KbdType", "KeyMatrix Tyep:", 5, 6, 1, KeyMatrixTypes},
    {"cb_CPIIndication", "CPI Indication:", 5, 4, 2, CpiIndications},
    {"cb_CPISet", "CPI Set:", 5, 2, 2, CpiSets},
    {"cb_CPILevel", "CPI Level:", 5, 0, 2, CpiLevels},
    {"cb_SensorRotation", "Sensor Rotation:", 6, 6, 2, Rotations},
    {"cb_CPIPrescaleSel", "CPI Pre-scale Sel:", 6, 4, 2, Prescales},
    {"cb_FireKeyFreq", "Fire Key  Freq:", 6, 2, 2, FireRates},
    {"cb_FireKeyCount", "Frie Key Count:", 6, 0, 2, FireCounts},
    {"cb_LEDCtrl0", "LED ctrl0:", 7, 7, 1, LedCtrl0},
    {"cb_LEDCtrl1", "LED ctrl1:", 7, 6, 1, LedCtrl1},
    {"cb_LEDModeFuse", "LED Mode:", 7, 4, 2, LedModeFuses},
    {"cb_ComboKeyTime", "Combo Key Time:", 7, 3, 1, ComboKeyTimes},
    {"cb_USBCDR", "USB CDR Sel:", 7, 2, 1, UsbCdr},
    {"cb_SensorSleep", "Sensor Sleep:", 7, 1, 1, SensorSleep},
    {"cb_LEDPower", "Usb Msc Mode:", 7, 0, 1, LedPower},
    {"cb_EFTrelyNAK", "EFT-rely NAK:", 8, 3, 1, DisableEnable},
    {"cb_EFTrelug", "EFT-relug:", 8, 2, 1, DisableEnable},
    {"cb_KeepProfileInfo", "Keep profile Info:", 8, 1, 1, DisableEnable},
    {"cb_ProfileLEDFlash", "Profile LED Flash:", 8, 0, 1, DisableEnable},
}};

} // namespace

std::span<const DeviceOption> deviceOptions()
{
    return Options;
}

const DeviceOption* findDeviceOption(const QString& name)
{
    const std::span<const DeviceOption> options = deviceOptions();
    const auto found = std::find_if(options.begin(), options.end(), [&name](const DeviceOption& option) {
        // The comparison ignores case, so "cb_icType" finds the "cb_ICType" entry.
        return name.compare(QLatin1String(option.name), Qt::CaseInsensitive) == 0;
    });
    return found == options.end() ? nullptr : &*found;
}

QString optionGroupTitle(std::uint8_t byte)
{
    // Byte 4 maps to option 0 and bytes 5..8 to options 4..7, so byte 6 gives "Option 5 (0x70E5)".
    // Both %1 markers take the same number.
    const int option = byte == 4 ? 0 : byte - 1; // byte 4 feeds 0x70E0, bytes 5..8 feed 0x70E4..0x70E7
    return QStringLiteral("Option %1 (0x70E%1)").arg(option);
}

int chosenOptionItem(const DeviceOption& option, const ImageCopies& copies)
{
    // For example, CPI Set is byte 5, shift 2, width 2, so its mask is 0x0C. A byte of 0x0B gives
    // (0x0B & 0x0C) >> 2 = 2, which is item index 1.
    const std::uint8_t value = static_cast<std::uint8_t>((copies.vendor[option.byte] & option.mask()) >> option.shift);
    const auto item = [&option](auto matches) {
        const auto found = std::find_if(option.items.begin(), option.items.end(), matches);
        return found == option.items.end() ? -1 : int(found - option.items.begin());
    };
    const int written = item([value](const Item& candidate) { return candidate.value == value; });
    // An exact value wins, and alsoReadFrom is only a fallback, so a CPI indication field of 0
    // picks item 0. The default alsoReadFrom of -1 never equals a byte value.
    return written >= 0 ? written : item([value](const Item& candidate) { return candidate.alsoReadFrom == value; });
}

WriteResult chooseOptionItem(const SettingTarget& target, const DeviceOption& option, int item)
{
    if (item < 0 || item >= int(option.items.size()))
        return WriteResult::refusedWithKey(QStringLiteral("Str1004"),
                                           {QLatin1String(option.name), QString::number(option.items.size())});
    std::uint8_t& byte = target.copies.vendor[option.byte];
    // Masking after the shift keeps an item value wider than its field from spilling into
    // neighbouring bits. For example, a rotation value of 3 with shift 6 writes only bits 7-6.
    byte = static_cast<std::uint8_t>((byte & ~option.mask()) |
                                     (option.items[std::size_t(item)].value << option.shift & option.mask()));
    // The copies already hold the new byte before the send, so they keep it even when the live
    // write fails.
    return sentResult(target.memory.writeLiveBytes(option.byte, byte, 0, 0, 1));
}

} // namespace vkm
