#include "image/key_code_table.h"

namespace vkm {

namespace {

struct FixedCode {
    int tag; // menu tag, or NoTag for codes that are recognised but never produced
    std::uint32_t code;
    const char* nameKey;
};

constexpr int NoTag = -1;

constexpr FixedCode FixedCodes[] = {
    {1007, 0x00000000, "Str277"},  // key off
    {900, 0x01010000, "Str210"},   // left button
    {901, 0x01020000, "Str211"},   // right button
    {1100, 0x0300CD00, "Str270"},  // play/pause
    {1101, 0x0300B700, "Str271"},  // stop
    {1102, 0x0300B600, "Str272"},  // previous track
    {1103, 0x0300B500, "Str273"},  // next track
    {1104, 0x0300E900, "Str274"},  // volume up
    {1105, 0x0300EA00, "Str275"},  // volume down
    {1106, 0x0300E200, "Str276"},  // mute
    {1200, 0x03022300, "Str280"},  // browser home
    {1201, 0x03022100, "Str281"},  // browser search
    {1202, 0x03022400, "Str282"},  // browser back
    {1203, 0x03022500, "Str283"},  // browser forward
    {1204, 0x03022600, "Str284"},  // browser stop
    {1205, 0x03022700, "Str285"},  // browser refresh
    {1206, 0x03022A00, "Str286"},  // browser favourites
    {1300, 0x03019400, "Str290"},  // my computer
    {1301, 0x03019200, "Str291"},  // calculator
    {1302, 0x03018A00, "Str292"},  // e-mail
    {1303, 0x02080700, "Str293"},  // show desktop: Win + D, named as such rather than as keys
    {2200, 0x04010000, "Str241"},  // power down
    {2201, 0x04020000, "Str242"},  // sleep
    {2202, 0x04030000, "Str243"},  // wake up
    {2303, 0x07000000, "Str254"},  // next profile
    {1002, 0x08000000, "Str262"},  // LED on/off
    {1003, 0x08010000, "Str263"},  // button lighting effect on/off
    {2400, 0x0A000000, "Str268"},  // recoil adjustment Fn
    {2401, 0x0A010000, "Str269"},  // recoil adjustment on/off
    {1006, 0x0B8F0000, "Str266"},  // fire macro off
    {1004, 0x0C000000, "Str264"},  // report-rate step
    {1001, 0x0E000000, "Str261"},  // LED mode step
    {NoTag, 0x1006A0FF, "Str265"}, // fire macro key (its menu entry depends on the memory type)
    {NoTag, 0x1070A0FF, "Str265"}, // fire macro key of other firmware
};

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

std::optional<KeyCodeBytes> parseKeyCode(QStringView code)
{
    if (code.size() != 8)
        return std::nullopt;
    KeyCodeBytes bytes{};
    for (qsizetype i = 0; i < code.size(); ++i) {
        const int digit = hexDigitValue(code[i]);
        if (digit < 0)
            return std::nullopt;
        std::uint8_t& byte = bytes[static_cast<std::size_t>(i / 2)];
        byte = static_cast<std::uint8_t>(byte << 4 | digit);
    }
    return bytes;
}

QString keyCodeText(const KeyCodeBytes& bytes)
{
    return QStringLiteral("%1").arg(keyCodeValue(bytes), 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<std::uint32_t> fixedCodeOfTag(int tag)
{
    for (const FixedCode& entry : FixedCodes)
        if (entry.tag == tag && tag != NoTag)
            return entry.code;
    return std::nullopt;
}

const char* fixedCodeNameKey(std::uint32_t code)
{
    for (const FixedCode& entry : FixedCodes)
        if (entry.code == code)
            return entry.nameKey;
    return nullptr;
}

} // namespace vkm
