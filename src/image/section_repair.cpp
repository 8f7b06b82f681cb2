#include "image/section_repair.h"

#include "image/section_checksum.h"

#include <algorithm>

namespace vkm {

namespace {

enum class LedKind { Sync, NT, Other }; // "RGB" takes the same defaults as any other text

LedKind ledKind(const QString& ledType)
{
    if (ledType == QLatin1String("Sync"))
        return LedKind::Sync;
    if (ledType == QLatin1String("NT"))
        return LedKind::NT;
    return LedKind::Other;
}

bool packageSelected(const ImageState& state)
{
    return state.packageEntry == 0 || state.packageEntry == 1;
}

// Copies `bytes` into `target` at `Offset`; the fit is checked at compile time.
template <std::size_t Offset, std::size_t N, std::size_t M> void place(Bytes<N>& target, const Bytes<M>& bytes)
{
    static_assert(Offset + M <= N, "field runs past the end of its buffer");
    std::ranges::copy(bytes, target.begin() + Offset);
}

template <typename T> T byLedKind(LedKind kind, const T& sync, const T& nt, const T& other)
{
    return kind == LedKind::Sync ? sync : kind == LedKind::NT ? nt : other;
}

// Vendor section.
constexpr Bytes<4> UsbIds{0x1B, 0xCF, 0x08, 0xB8}; // vendor id 0x1BCF, product id 0x08B8
constexpr std::uint8_t I2CChipOptions = 0xBF;      // byte 4: IC type 2, 1000 Hz, sensor enhancement
// Bit fields of bytes 5..7: package and DPI options, sensor options, LED control.
constexpr Bytes<3> ControlBitsSync{0x3F, 0x7F, 0xBF};
constexpr Bytes<3> ControlBitsNT{0x3F, 0x7F, 0xCF};
constexpr Bytes<3> ControlBitsOther{0xFF, 0x7F, 0x7F};
constexpr Bytes<32> SensorDefaults{0xAF, 0x20, 0x35, 0x29, 0x10, 0x30, 0x1A, 0x00, 0x00, 0x45, 0x02,
                                   0xEF, 0x10, 0xEF, 0x10, 0xEF, 0x10, 0xFF, 0x10, 0x50, 0x03, 0x01,
                                   0x02, 0x48, 0x96, 0xFA, 0x20, 0x1E, 0x02, 0x01, 0x20, 0x00}; // bytes 8..39
constexpr Bytes<2> LedInitPackage0{0x06, 0x87};
constexpr Bytes<2> LedInitPackage1{0x10, 0xE0};
constexpr Bytes<5> DefaultDpiLevels{0x03, 0x64, 0x98, 0x00, 0x00}; // four levels: indexes 4, 6, 8, 9
constexpr Bytes<30> LightingColours{0xFF, 0x00, 0x00, 0xFF, 0x80, 0x00, 0xFF, 0xFF, 0x00, 0x00,
                                    0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x80, 0x00, 0xFF,
                                    0xFF, 0x80, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr Bytes<24> DpiColours{0x00, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0x80, 0x00, 0xFF, 0x00, 0x00,
                               0xFF, 0x00, 0x80, 0xFF, 0x00, 0xFF, 0x80, 0x00, 0xFF, 0x00, 0x00, 0xFF};
constexpr Bytes<16> UsbText{'H', 'I', 'D', ' ', 'G', 'a', 'm', 'i', 'n', 'g', ' ', 'm', 'o', 'u', 's', 'e'};
constexpr Bytes<36> ComboCodes{0, 0, 0, 0, 0, 0, 0, 0, 0x08, 0x01}; // code 3 = 08 01 00 00, all others zero

// Breathing bounds, times at the bounds and step time (bytes 48..56).
constexpr Bytes<9> BreathingSync{0x00, 0x00, 0x00, 0xFF, 0x00, 0x64, 0x01, 0x2C, 0x0A};
constexpr Bytes<9> BreathingNT{0x00, 0x00, 0x00, 0xFF, 0x00, 0x64, 0x00, 0x64, 0x08};
constexpr Bytes<9> BreathingOther{0x01, 0x00, 0x80, 0x00, 0x00, 0x64, 0x00, 0x64, 0x08};

constexpr std::size_t ChipOptionsOffset = 4;
constexpr std::size_t LedInitOffset = 40;
constexpr std::size_t EffectEnableOffset = 42;

// Profile sections: twelve key function codes, the last three empty.
constexpr Bytes<48> ProfileCodes{0x01, 0x01, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x06, 0x12, 0x00, 0x10,
                                 0x01, 0x02, 0x00, 0x00, 0x01, 0x10, 0x00, 0x00, 0x02, 0x08, 0x07, 0x00,
                                 0x01, 0x04, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00};

// Identity block: codes FF FF; fire keys 1..3 with entries 1, 3, 7 and times 60, 120, 200 ms.
constexpr Bytes<11> IdentityDefaults{0xFF, 0xFF, 0x01, 0x00, 0x3C, 0x03, 0x00, 0x78, 0x07, 0x00, 0xC8};

} // namespace

int packageEntryOf(const VendorSection& vendor)
{
    return vendor[5] >> 7;
}

int packageEntryOfLedType(const QString& ledType)
{
    return byLedKind(ledKind(ledType), ControlBitsSync, ControlBitsNT, ControlBitsOther)[0] >> 7;
}

void fillVendorDefaults(VendorSection& vendor, const ImageState& state)
{
    const LedKind kind = ledKind(state.ledType);
    place<0>(vendor, UsbIds);
    if (state.mouseMemoryType == MemoryType::I2C)
        vendor[ChipOptionsOffset] = I2CChipOptions;
    place<5>(vendor, byLedKind(kind, ControlBitsSync, ControlBitsNT, ControlBitsOther));
    place<8>(vendor, SensorDefaults);
    if (state.packageEntry == 0)
        place<LedInitOffset>(vendor, LedInitPackage0);
    else if (state.packageEntry == 1)
        place<LedInitOffset>(vendor, LedInitPackage1);
    vendor[EffectEnableOffset] = byLedKind<std::uint8_t>(kind, 0x07, 0x37, 0x3F);
    place<43>(vendor, DefaultDpiLevels);
    place<48>(vendor, byLedKind(kind, BreathingSync, BreathingNT, BreathingOther));
    if (kind != LedKind::Sync) { // Sync lighting keeps the colours it has
        place<57>(vendor, LightingColours);
        place<87>(vendor, DpiColours);
    }
    place<111>(vendor, UsbText);
    place<image::ComboKeyOffset>(vendor, ComboCodes);
    writeSectionChecksum(vendor);
}

void fillUserDefaults(UserSection& user, const ImageState& state)
{
    user.fill(0x00);
    user[1] = byLedKind<std::uint8_t>(ledKind(state.ledType), 0x41, 0xF5, 0x05); // LED mode, count and effect
    user[2] = 0x01;                                                              // current DPI level
    user[3] = 0x01;                                                              // button lighting effect
    writeSectionChecksum(user);
}

void fillProfileDefaults(ProfileSection& profile, const ImageState& state)
{
    if (packageSelected(state))
        place<0>(profile, ProfileCodes);
    writeSectionChecksum(profile);
}

void fillIdentityDefaults(IdentityBlock& identity, const ImageState& state)
{
    place<0>(identity, IdentityDefaults);
    if (state.mouseMemoryType == MemoryType::I2C)
        identity[image::MemoryTypeMarker - image::Identity.offset] = image::I2CMarker;
}

} // namespace vkm
