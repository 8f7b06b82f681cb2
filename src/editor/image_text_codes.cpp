/*
 * Writes and reads the key function code tables ([profile1..3] and [combo_keys]) and the
 * [checksums] table. Each code slot is a four-byte Field made by codeField from a CodeTables row,
 * so writing, reading and the coverage map use the same offsets. Writing names each code in the
 * English set through a NamingState built from the image, and adds a combo-function summary after
 * [combo_keys]; names and summary are comments only. Checksums are written only when they do not
 * match their section; on reading, any checksum not given is recomputed.
 */
#include "editor/image_text_codes.h"

#include "base/language_table.h"
#include "editor/app_state.h"
#include "editor/key_name_sources.h"
#include "image/image_key_codes.h"
#include "image/section_checksum.h"
#include "macros/onboard_macro_table.h"
#include "settings/combo_functions.h"

namespace vkm::image_text {

namespace {

constexpr int EnglishSet = 2;

// Writes the 32-bit value as eight upper-case hexadecimal digits in quotes; reads parseKeyCode's
// four bytes with the first as the top byte, so bytes 01 01 00 00 give 0x01010000.
const FieldCodec CodeCodec{
    0xFFFFFFFF, [](unsigned raw) { return QStringLiteral("\"%1\"").arg(raw, 8, 16, QLatin1Char('0')).toUpper(); },
    [](const toml::Value& v) -> std::optional<unsigned> {
        const std::optional<KeyCodeBytes> code =
            v.kind == toml::Value::Kind::String ? parseKeyCode(v.string) : std::nullopt;
        if (!code)
            return std::nullopt;
        return unsigned((*code)[0]) << 24 | (*code)[1] << 16 | (*code)[2] << 8 | (*code)[3];
    },
    QStringLiteral("a key function code of eight hexadecimal digits, such as \"01010000\"")};

struct CodeTable {
    QString name;
    QString keyStem;
    std::uint16_t firstOffset;
    int count;
};

const std::array<CodeTable, 4> CodeTables{{
    {QStringLiteral("profile1"), QStringLiteral("button"), std::uint16_t(image::Profile1.offset), 12},
    {QStringLiteral("profile2"), QStringLiteral("button"), std::uint16_t(image::Profile2.offset), 12},
    {QStringLiteral("profile3"), QStringLiteral("button"), std::uint16_t(image::Profile3.offset), 12},
    {QStringLiteral("combo_keys"), QStringLiteral("key"), std::uint16_t(image::ComboKeyOffset), 9},
}};

Field codeField(const CodeTable& table, int number)
{
    // Slots lie 4 bytes apart: profile1 button3 is at Profile1.offset + 8, and combo key 9 is at
    // ComboKeyOffset + 32.
    const auto offset = std::uint16_t(table.firstOffset + 4 * (number - 1));
    return {table.keyStem + QString::number(number), {{offset, 4, 0xFF}}, &CodeCodec};
}

// The editor state that naming a code needs, made from the image alone (its macros name macro keys), in the
// English language set; naming changes nothing in it.
struct NamingState {
    // lists is made last, from the state once it is filled.
    explicit NamingState(const DeviceImage& image)
    {
        state.image = image;
        splitImage(image, state.copies);
        parseMacroArea(state.onboardMacros, state.copies.macroArea);
        fillFireKeySettings(state.keyCodeSettings, state.copies);
        state.setNumber = EnglishSet;
        state.mouseMemoryType =
            image[image::MemoryTypeMarker] == image::I2CMarker ? MemoryType::I2C : MemoryType::Flash;
        state.programmaticChange = true;
        lists = std::make_unique<KeyNameSourceLists>(state);
    }
    QString name(const QString& code)
    {
        const QString name = keyCodeName(code, state, lists->view());
        // A code the key menu cannot name gets a fixed note instead of an empty comment.
        return name.isEmpty() ? QStringLiteral("(no function of the key menu)") : name;
    }
    AppState state;
    std::unique_ptr<KeyNameSourceLists> lists;
};

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

QString comboComment(const ImageCopies& copies)
{
    static const char* const switchPlaces[] = {"none",          "hold middle",      "hold DPI loop",  "hold DPI up",
                                               "hold DPI down", "backward + right", "forward + right"};
    // The summary is derived from the copies for the comment and is not read back.
    const ComboState combo = comboStateOf(copies);
    return QStringLiteral("# Combo functions from these slots and the buttons' masks: LED-mode step %1, office/game "
                          "switch %2,\n# fire macro keys switch the mode %3.\n")
        .arg(onOff(combo.ledModeStep), QLatin1String(switchPlaces[combo.profileSwitch]),
             onOff(combo.fireMacroKeysSwitch));
}

struct ChecksummedSection {
    QString key;
    ImageArea area;
};

// The checksum of each of these sections is its last byte.
const std::array<ChecksummedSection, 5> Sections{{{QStringLiteral("vendor"), image::Vendor},
                                                  {QStringLiteral("user"), image::User},
                                                  {QStringLiteral("profile1"), image::Profile1},
                                                  {QStringLiteral("profile2"), image::Profile2},
                                                  {QStringLiteral("profile3"), image::Profile3}}};

// Its formatter returns an empty string and its parser accepts nothing; writeChecksumTable formats
// the byte with hexValueText instead.
const FieldCodec ChecksumCodec{0xFF, [](unsigned) { return QString(); },
                               [](const toml::Value&) -> std::optional<unsigned> { return std::nullopt; },
                               QStringLiteral("a checksum byte such as \"0x3F\"")};

} // namespace

void writeCodeTables(const DeviceImage& image, QString& out)
{
    NamingState naming(image);
    const LanguageTable& english = languageTable(EnglishSet);
    for (const CodeTable& table : CodeTables) {
        // Profile tables are told apart from [combo_keys] by their key stem.
        const bool profile = table.keyStem == QLatin1String("button");
        out += profile ? QStringLiteral("\n# %1: the twelve buttons' key function codes, named beside them.\n")
                             .arg(english.text(QStringLiteral("Str00%1").arg(table.name.right(1).toInt() + 3)))
                       : QStringLiteral("\n# Combination-key slots 1..9 (slots 1..8 serve the combo functions).\n");
        out += u'[' + table.name + QLatin1String("]\n");
        for (int number = 1; number <= table.count; ++number) {
            const Field field = codeField(table, number);
            // The slot's 32-bit value as eight upper-case hexadecimal digits, the form that naming
            // takes; it matches what CodeCodec writes, without the quotes.
            const QString code =
                QStringLiteral("%1").arg(readPlace(image, field.places[0]), 8, 16, QLatin1Char('0')).toUpper();
            out += QStringLiteral("%1  # %2\n").arg(fieldLine(field, image), naming.name(code));
        }
        if (!profile)
            out += comboComment(naming.state.copies);
    }
}

void readCodeTables(const toml::Document& document, DeviceImage& image, Problems& problems,
                    QHash<QString, int>& keyLines)
{
    for (const CodeTable& table : CodeTables) {
        TableReader reader(document.find(table.name), problems, &keyLines);
        // An absent table stops the loop at once, leaving its slots at their base values.
        for (int number = 1; number <= table.count && reader.present(); ++number)
            readField(reader, codeField(table, number), image);
    }
}

void coverCodeBits(BitCoverage& coverage)
{
    for (const CodeTable& table : CodeTables)
        for (int number = 1; number <= table.count; ++number)
            coverPlace(coverage, codeField(table, number).places.front());
}

void writeChecksumTable(const DeviceImage& image, QString& out)
{
    QString lines;
    for (const ChecksummedSection& section : Sections)
        if (!isSectionValid(areaBytes(image, section.area)))
            lines += QStringLiteral("%1 = %2\n").arg(section.key, hexValueText(image[section.area.end() - 1], 2));
    if (!lines.isEmpty())
        out += QStringLiteral("\n# Checksum bytes that do not match their sections, kept as they are.\n[checksums]\n") +
               lines;
}

void readChecksumTable(const toml::Document& document, DeviceImage& image, Problems& problems)
{
    TableReader reader(document.find(QStringLiteral("checksums")), problems);
    for (const ChecksummedSection& section : Sections) {
        const toml::Entry* entry = reader.take(section.key);
        const std::optional<unsigned> given =
            entry ? reader.read(ChecksumCodec, entry->key, entry->value) : std::nullopt;
        // A given byte is stored as it is; otherwise the checksum is computed over the section,
        // whose bytes the earlier tables have already set.
        if (given)
            image[section.area.end() - 1] = std::uint8_t(*given);
        else
            writeSectionChecksum(areaBytes(image, section.area));
    }
}

void coverChecksumBits(BitCoverage& coverage)
{
    // Covering these bytes keeps them out of [raw]; readRawTable also refuses them.
    for (const ChecksummedSection& section : Sections)
        coverage[section.area.end() - 1] = 0xFF;
}

} // namespace vkm::image_text
