/*
 * Turns the settings that have bytes of their own into four TOML tables and back. settingTables
 * lists each table's Fields with a codec per kind of value, and writing, reading and coverage all
 * walk that list. The [lighting] mode byte packs type, LED count and mode into one byte, so its
 * own writer and reader handle it ahead of the table's fields. The [dpi] table ends with a comment
 * giving each profile's AIM step, and that comment is never read back.
 */
#include "editor/image_text_settings.h"

#include "image/image_copies.h"
#include "settings/aim_step.h"
#include "settings/dpi_levels.h"
#include "settings/lighting.h"
#include "settings/report_rate.h"

namespace vkm::image_text {

namespace {

using Kind = toml::Value::Kind;

// Shows raw + added when the sum lies in low..high, and otherwise leaves the value to hex; reading
// a number subtracts added. With ProfileCodec (added 1, range 1..3), raw 0 reads "1", raw 5 gives
// 6 and is written "0x05", and text 3 stores 2.
FieldCodec integerCodec(unsigned rawMax, int low, int high, int added = 0)
{
    return {rawMax,
            [=](unsigned raw) {
                const qint64 value = qint64(raw) + added;
                return value >= low && value <= high ? QString::number(value) : QString();
            },
            [=](const toml::Value& v) -> std::optional<unsigned> {
                if (v.kind != Kind::Integer || v.integer < low || v.integer > high)
                    return std::nullopt;
                return unsigned(v.integer - added);
            },
            QStringLiteral("a number from %1 to %2").arg(low).arg(high)};
}

// The two mask bits of byte 4 give raw 0..3, an index into report_rate::Hertz. A number is read
// back through report_rate::choiceOf, where a negative choice means no match.
const FieldCodec RateCodec{3, [](unsigned raw) { return QString::number(report_rate::Hertz[raw]); },
                           [](const toml::Value& v) -> std::optional<unsigned> {
                               const int choice = v.kind == Kind::Integer ? report_rate::choiceOf(int(v.integer)) : -1;
                               return choice < 0 ? std::nullopt : std::optional<unsigned>(unsigned(choice));
                           },
                           QStringLiteral("a report rate: 125, 250, 500 or 1000")};

const FieldCodec DpiCodec{
    0x0F,
    [](unsigned raw) {
        // A nibble below the size of dpi::Values shows its DPI and dpi::NoLevel shows "none"; any
        // other nibble is left to hex.
        return raw < dpi::Values.size() ? QString::number(dpi::Values[raw])
               : raw == dpi::NoLevel    ? QStringLiteral("\"none\"")
                                        : QString();
    },
    [](const toml::Value& v) -> std::optional<unsigned> {
        if (v.kind == Kind::String && v.string == QLatin1String("none"))
            return dpi::NoLevel;
        const std::optional<int> index = v.kind == Kind::Integer ? dpi::valueIndexOf(int(v.integer)) : std::nullopt;
        return index ? std::optional<unsigned>(unsigned(*index)) : std::nullopt;
    },
    QStringLiteral("a DPI value of this mouse (200, 400, 600, 800, 1000, 1200, 1600, 2000, 2400, 3200, 4800, "
                   "6400) or \"none\"")};

// Every 24-bit value has a name, so colours are never written in hex. Red is the first of the
// three big-endian bytes, so 0x12AB34 reads "#12AB34".
const FieldCodec ColourCodec{
    0xFFFFFF,
    [](unsigned raw) {
        return QStringLiteral("\"#%1\"").arg(QStringLiteral("%1").arg(raw, 6, 16, QLatin1Char('0')).toUpper());
    },
    [](const toml::Value& v) -> std::optional<unsigned> {
        const std::optional<RgbColour> colour =
            v.kind == Kind::String && v.string.startsWith(u'#') ? parseColourText(v.string) : std::nullopt;
        return colour ? std::optional<unsigned>(unsigned(colour->red << 16 | colour->green << 8 | colour->blue))
                      : std::nullopt;
    },
    QStringLiteral("a colour \"#RRGGBB\"")};

const FieldCodec ProfileCodec = integerCodec(0x0F, 1, 3, 1);
const FieldCodec LevelCodec = integerCodec(0xFF, 1, dpi::MaxLevels, 1);
const FieldCodec ByteCodec = integerCodec(0xFF, 0, 0xFF);
const FieldCodec WordCodec = integerCodec(0xFFFF, 0, 0xFFFF);
// The highest named lower time comes from lighting::breathingLimit; larger stored words are
// written in hex.
const FieldCodec LowerTimeCodec = integerCodec(0xFFFF, 0, lighting::breathingLimit(lighting::Breathing::LowerDelay));
const FieldCodec RepeatCodec = integerCodec(0xFF, 1, 15, 1);
const FieldCodec DelayCodec = integerCodec(0xFFFF, 0, 4094);

// Returns count places of width bytes, side by side: places(3, 87, 3) gives offsets 87, 90 and 93.
std::vector<BitPlace> places(int count, std::uint16_t first, std::uint8_t width)
{
    std::vector<BitPlace> list;
    for (int i = 0; i < count; ++i)
        list.push_back({std::uint16_t(first + i * width), width, 0xFF});
    return list;
}

std::vector<BitPlace> dpiNibbles()
{
    std::vector<BitPlace> list;
    // Two levels share a byte, with even levels in the low nibble: level 0 is byte 44 bits 0-3,
    // level 1 is byte 44 bits 4-7, and level 2 is byte 45 bits 0-3.
    for (int level = 0; level < dpi::MaxLevels; ++level)
        list.push_back({std::uint16_t(44 + level / 2), 1, std::uint8_t(level % 2 ? 0xF0 : 0x0F)});
    return list;
}

// One table as it is written: its comment line, then [name], then one line per field in list
// order.
struct SettingTable {
    QString name;
    QString comment;
    std::vector<Field> fields;
};

const std::vector<SettingTable>& settingTables()
{
    // Built once on first use and shared by writing, reading and coverage, so a field added here
    // reaches all three. Each fire key takes three bytes from 486: a repeat byte, then a two-byte
    // delay.
    static const std::vector<SettingTable> tables{
        {QStringLiteral("device"),
         QStringLiteral("# USB report rate in Hz; the profile the mouse starts in (1 office, 2 game, 3 third mode)."),
         {{QStringLiteral("report_rate"), {{4, 1, 0x30}}, &RateCodec},
          {QStringLiteral("current_profile"), {{164, 1, 0x0F}}, &ProfileCodec}}},
        {QStringLiteral("dpi"),
         QStringLiteral("# Levels in use (1..8), the level the mouse is on, the DPI of levels 1..8 and their "
                        "indicator colours."),
         {{QStringLiteral("levels"), {{43, 1, 0xFF}}, &LevelCodec},
          {QStringLiteral("current"), {{166, 1, 0xFF}}, &LevelCodec},
          {QStringLiteral("values"), dpiNibbles(), &DpiCodec},
          {QStringLiteral("colours"), places(dpi::MaxLevels, 87, 3), &ColourCodec}}},
        {QStringLiteral("lighting"),
         QStringLiteral("# Breathing bounds and times (ms), the step time of the effects, and colours 1..10."),
         {{QStringLiteral("step_time"), {{56, 1, 0xFF}}, &ByteCodec},
          {QStringLiteral("lower"), {{48, 2, 0xFF}}, &WordCodec},
          {QStringLiteral("upper"), {{50, 2, 0xFF}}, &WordCodec},
          {QStringLiteral("lower_time"), {{52, 2, 0xFF}}, &LowerTimeCodec},
          {QStringLiteral("upper_time"), {{54, 2, 0xFF}}, &WordCodec},
          {QStringLiteral("colours"), places(lighting::ColourCount, 57, 3), &ColourCodec}}},
        {QStringLiteral("fire_keys"),
         QStringLiteral("# Shots per press (1..15) and the delay between shots (ms, 0..4094) of fire keys 1..3;\n"
                        "# whether a key keeps firing while held is in the buttons' codes."),
         {{QStringLiteral("key1_repeat"), {{486, 1, 0xFF}}, &RepeatCodec},
          {QStringLiteral("key1_delay"), {{487, 2, 0xFF}}, &DelayCodec},
          {QStringLiteral("key2_repeat"), {{489, 1, 0xFF}}, &RepeatCodec},
          {QStringLiteral("key2_delay"), {{490, 2, 0xFF}}, &DelayCodec},
          {QStringLiteral("key3_repeat"), {{492, 1, 0xFF}}, &RepeatCodec},
          {QStringLiteral("key3_delay"), {{493, 2, 0xFF}}, &DelayCodec}}},
    };
    return tables;
}

// Byte 165: bit 7 set is smart-control ("NT") with the LED count in bits 6-4 and the mode in bits 3-0;
// otherwise bit 6 tells sync from RGB and bits 5-0 hold the mode.
constexpr std::uint16_t ModeByte = 165;

// The mode byte split into its parts; ledCount is the real count, which the byte stores minus one.
struct ModeByteParts {
    LedType type = LedType::Rgb;
    unsigned ledCount = 1; // smart-control only
    unsigned mode = 0;     // the mode bits: 4 for smart-control, 6 otherwise
};

ModeByteParts splitModeByte(std::uint8_t byte)
{
    // Example: 0xA5 has bit 7 set, so it is NT with (0xA5 >> 4 & 7) + 1 = 3 LEDs and mode 5; 0x45
    // is Sync with mode 5; 0x05 is RGB with mode 5.
    if (byte & 0x80)
        return {LedType::SmartControl, ((byte >> 4) & 0x07) + 1u, byte & 0x0Fu};
    return {byte & 0x40 ? LedType::Sync : LedType::Rgb, 1, byte & 0x3Fu};
}

unsigned modeBitsMax(LedType type)
{
    // The largest mode the bits can hold for a type. Reading uses it as the hex limit for mode.
    return type == LedType::SmartControl ? 0x0F : 0x3F;
}

QString modeText(const ModeByteParts& parts)
{
    // A mode the type does not offer is written in hex, so it still reads back unchanged.
    const bool named = parts.mode < unsigned(lighting::ModeCount) && lighting::typeOffers(parts.type, int(parts.mode));
    return named ? QString::number(parts.mode) : hexValueText(parts.mode, 2);
}

void writeModeByte(const DeviceImage& image, QString& out)
{
    const ModeByteParts parts = splitModeByte(image[ModeByte]);
    QStringList offered;
    for (const int mode : lighting::modesOf(parts.type))
        offered << QString::number(mode);
    out += QStringLiteral("type = %1  # RGB, Sync or NT\n").arg(toml::quoted(lighting::typeText(parts.type)));
    if (parts.type == LedType::SmartControl)
        out += QStringLiteral("led_count = %1\n").arg(parts.ledCount);
    out += QStringLiteral("mode = %1  # this type offers %2\n").arg(modeText(parts), offered.join(QLatin1String(", ")));
}

std::optional<LedType> ledTypeNamed(const toml::Value& value)
{
    for (const LedType type : {LedType::Rgb, LedType::Sync, LedType::SmartControl})
        if (value.kind == Kind::String && value.string == lighting::typeText(type))
            return type;
    return std::nullopt;
}

void readModeByte(TableReader& reader, DeviceImage& image)
{
    // Starts from the current byte, so a key that is left out keeps its part of the byte.
    ModeByteParts parts = splitModeByte(image[ModeByte]);
    const toml::Entry* type = reader.take(QStringLiteral("type"));
    if (type) {
        if (const std::optional<LedType> named = ledTypeNamed(type->value))
            parts.type = *named;
        else
            reader.problem(type->line, QStringLiteral("type: give \"RGB\", \"Sync\" or \"NT\"."));
    }
    const FieldCodec countCodec = integerCodec(0x07, 1, lighting::MaxLedCount, 1);
    // led_count is checked after the type key is applied, so one text can switch to NT and set the
    // count. countCodec stores the count minus one, and the count is rebuilt by adding one.
    if (const toml::Entry* count = reader.take(QStringLiteral("led_count"))) {
        if (parts.type != LedType::SmartControl)
            reader.problem(count->line, QStringLiteral("led_count: only \"NT\" lighting has a number of LEDs."));
        else if (const std::optional<unsigned> raw = reader.read(countCodec, count->key, count->value))
            parts.ledCount = *raw + 1;
    }
    const toml::Entry* mode = reader.take(QStringLiteral("mode"));
    // Built once the type is known: names must be modes the new type offers, and hex values may
    // use the new type's bit width. The name function is empty because this codec only reads.
    const FieldCodec modeCodec{modeBitsMax(parts.type), [](unsigned) { return QString(); },
                               [&](const toml::Value& v) -> std::optional<unsigned> {
                                   if (v.kind != Kind::Integer || v.integer < 0 || v.integer >= lighting::ModeCount ||
                                       !lighting::typeOffers(parts.type, int(v.integer)))
                                       return std::nullopt;
                                   return unsigned(v.integer);
                               },
                               QStringLiteral("a mode that %1 lighting offers").arg(lighting::typeText(parts.type))};
    if (mode) {
        if (const std::optional<unsigned> raw = reader.read(modeCodec, mode->key, mode->value))
            parts.mode = *raw;
    } else if (type && parts.mode > modeBitsMax(parts.type)) {
        reader.problem(type->line, QStringLiteral("type: give the mode for the new type as well."));
    }
    // Rebuilds the byte from its parts: NT with 3 LEDs and mode 5 gives 0x80 | 2 << 4 | 5 = 0xA5,
    // and Sync with mode 5 gives 0x45.
    const unsigned mode4 = parts.mode & 0x0F;
    image[ModeByte] = parts.type == LedType::SmartControl
                          ? std::uint8_t(0x80 | (parts.ledCount - 1) << 4 | mode4)
                          : std::uint8_t((parts.type == LedType::Sync ? 0x40 : 0x00) | (parts.mode & 0x3F));
}

// "# AIM step 3 (600 DPI), carried by the AIM keys' codes" for the [dpi] table.
QString aimStepComment(const DeviceImage& image)
{
    // The AIM step lives in the key codes, so the image is split into its copies and shownAimStep
    // is asked for each of the three profiles. The DPI shown is the dpi::Values entry at step
    // minus one.
    ImageCopies copies;
    splitImage(image, copies);
    QStringList steps;
    for (int profile = 0; profile < 3; ++profile) {
        const int step = shownAimStep(copies, profile);
        steps << QStringLiteral("profile %1: step %2 (%3 DPI)")
                     .arg(profile + 1)
                     .arg(step)
                     .arg(dpi::Values[std::size_t(step - 1)]);
    }
    return QStringLiteral("# AIM step, carried by the AIM keys' codes in the profiles: %1\n")
        .arg(steps.join(QLatin1String(", ")));
}

} // namespace

void writeSettingTables(const DeviceImage& image, QString& out)
{
    for (const SettingTable& table : settingTables()) {
        out += QStringLiteral("\n%1\n[%2]\n").arg(table.comment, table.name);
        // In [lighting] the mode-byte keys come before the field keys.
        if (table.name == QLatin1String("lighting"))
            writeModeByte(image, out);
        for (const Field& field : table.fields)
            out += fieldLine(field, image) + u'\n';
        if (table.name == QLatin1String("dpi"))
            out += aimStepComment(image);
    }
}

void readSettingTables(const toml::Document& document, DeviceImage& image, Problems& problems,
                       QHash<QString, int>& keyLines)
{
    for (const SettingTable& table : settingTables()) {
        // One reader per table. It is destroyed at the end of each pass and reports that table's
        // unknown keys then; a missing table is skipped and changes nothing.
        TableReader reader(document.find(table.name), problems, &keyLines);
        if (!reader.present())
            continue;
        // This reader also takes the mode-byte keys, so they are not reported as unknown.
        if (table.name == QLatin1String("lighting"))
            readModeByte(reader, image);
        for (const Field& field : table.fields)
            readField(reader, field, image);
    }
}

void coverSettingBits(BitCoverage& coverage)
{
    for (const SettingTable& table : settingTables())
        for (const Field& field : table.fields)
            for (const BitPlace& place : field.places)
                coverPlace(coverage, place);
    // The mode byte is not a Field, so all of its bits are marked here; otherwise they would go to
    // the [raw] table.
    coverage[ModeByte] = 0xFF;
}

} // namespace vkm::image_text
