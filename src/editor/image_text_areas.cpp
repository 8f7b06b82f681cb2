/*
 * Reads and writes the macro, fire and raw tables of the image text. Macros go through
 * OnboardMacros: parsedMacros splits the area into name-and-stream pairs for writing, packMacros
 * rebuilds the area from pairs read back, and macroAreaHasText decides beforehand whether that
 * round trip is exact. Fire names and records are copied straight between image offsets and text.
 * [raw] holds the bits that the BitCoverage map, filled by the cover functions, leaves unnamed;
 * reading it merges them into the image without touching covered bits.
 */
#include "editor/image_text_areas.h"

#include "base/hex_text.h"
#include "fire/fire_macros.h"
#include "fire/fire_record.h"
#include "macros/event_lines.h"
#include "macros/macro_events.h"
#include "macros/macro_name.h"
#include "macros/onboard_macro_table.h"

#include <QRegularExpression>

namespace vkm::image_text {

namespace {

using Kind = toml::Value::Kind;

// Each byte goes through hexByte, and the results are joined by single spaces.
QString hexBytes(std::span<const std::uint8_t> bytes)
{
    QStringList list;
    for (const std::uint8_t byte : bytes)
        list << hexByte(byte);
    return list.join(u' ');
}

// The bytes of "1B CF 08" (blanks optional between bytes), or nothing.
std::optional<std::vector<std::uint8_t>> parseHexBytes(const QString& text)
{
    // Blanks are removed first, so "1BCF08" and "1B CF 08" give the same bytes; an odd digit count
    // or a pair that is not hexadecimal gives nothing, and an empty text gives an empty vector.
    QString digits = text;
    digits.remove(u' ');
    if (digits.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        bool ok = false;
        const unsigned byte = digits.mid(i, 2).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        bytes.push_back(std::uint8_t(byte));
    }
    return bytes;
}

// A name field as text: the name when it reads back to the same bytes, else "0x" and its 32 digits. A name
// with a lone surrogate has no UTF-8 form, so a file cannot hold it as text.
QString nameText(const NameField& field)
{
    const QString name = decodeName(field);
    // Text is used only when decodeName and encodeName round-trip to the same bytes and the name
    // is non-empty and valid UTF-16; otherwise the field's bytes are written as "0x" and the
    // digits without blanks.
    if (encodeName(name) == field && !name.isEmpty() && name.isValidUtf16())
        return toml::quoted(name);
    QString digits = hexBytes(field);
    return QStringLiteral("\"0x%1\"").arg(digits.remove(u' '));
}

std::optional<NameField> readName(const toml::Entry& entry, Problems& problems)
{
    const toml::Value& value = entry.value;
    // Any string starting with "0x" is read as hexadecimal and must give exactly NameFieldSize
    // bytes; other strings of 1 to NameMaxCharacters characters are encoded as names; every other
    // value falls through to one problem.
    if (value.kind == Kind::String && value.string.startsWith(QLatin1String("0x"))) {
        const auto bytes = parseHexBytes(value.string.mid(2));
        if (bytes && bytes->size() == NameFieldSize) {
            NameField field{};
            std::copy(bytes->begin(), bytes->end(), field.begin());
            return field;
        }
    } else if (value.kind == Kind::String && !value.string.isEmpty() && value.string.size() <= NameMaxCharacters) {
        return encodeName(value.string);
    }
    problems.push_back(
        {entry.line, QStringLiteral("name: give 1 to %1 characters (or \"0x\" and 32 hexadecimal digits).")
                         .arg(NameMaxCharacters)});
    return std::nullopt;
}

// ---- onboard macros

struct MacroText {
    NameField name{};
    std::vector<std::uint8_t> stream; // the events and the end code
};

std::optional<MacroArea> packMacros(const std::vector<MacroText>& macros)
{
    // entry.length counts the name field and the stream, so total is the space the entries take;
    // when it exceeds MacroArea.length nothing is built.
    OnboardMacros table;
    std::size_t total = 0;
    for (std::size_t i = 0; i < macros.size(); ++i) {
        fillMacroEntry(table.entries[i], macros[i].name, macros[i].stream);
        total += table.entries[i].length;
    }
    if (total > image::MacroArea.length)
        return std::nullopt;
    MacroArea area{};
    buildMacroArea(table, area);
    return area;
}

MacroArea macroAreaOf(const DeviceImage& image)
{
    MacroArea area{};
    // Copies the macro area out so the table parsing works on its own MacroArea.
    const auto bytes = areaBytes(image, image::MacroArea);
    std::copy(bytes.begin(), bytes.end(), area.begin());
    return area;
}

std::vector<MacroText> parsedMacros(const MacroArea& area)
{
    OnboardMacros table;
    parseMacroArea(table, area);
    std::vector<MacroText> macros;
    // Only entries in use become macros, kept in stored order; the stream is the entry's first
    // length − NameFieldSize bytes, since length also counts the name.
    for (const OnboardMacroEntry& entry : table.entries)
        if (entry.inUse())
            macros.push_back(
                {entry.name, {entry.stream.begin(), entry.stream.begin() + (entry.length - NameFieldSize)}});
    return macros;
}

QStringList eventLines(const std::vector<std::uint8_t>& stream)
{
    // Drops the script's first line, matching the empty first line that eventBytes passes to
    // scriptToStream, so one event is left per line.
    return macro::streamToScript(stream).mid(1);
}

// The bytes of one event line, or nothing when the line is not one whole event. Press and release lines
// are read by their code; the key name between may be any text.
std::optional<std::vector<std::uint8_t>> eventBytes(const QString& line)
{
    std::vector<std::uint8_t> bytes = macro::scriptToStream({QString(), line});
    bytes.pop_back(); // the end code
    // What remains must be exactly one event: eventLength of its first byte must equal the byte
    // count, so a line that made two events, or a cut one, is refused.
    if (bytes.empty() || macro::eventLength(bytes[0]) != bytes.size())
        return std::nullopt;
    const QString canonical = macro::eventLine(bytes);
    const macro::LineType type = macro::lineType(line);
    const bool keyLine = type == macro::LineType::Press || type == macro::LineType::Release;
    // For press and release lines, only the first 2 and last 10 characters are compared with
    // eventLine's form; for "1 A CODE:8204", if it is such a line, only "1 " and " CODE:8204" must
    // match. Other lines must match exactly.
    const bool same =
        keyLine ? canonical.left(2) == line.left(2) && canonical.right(10) == line.right(10) : canonical == line;
    return same ? std::optional(bytes) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> readEvents(const toml::Entry& entry, Problems& problems)
{
    if (entry.value.kind != Kind::Array) {
        problems.push_back({entry.line, QStringLiteral("events: give an array of event lines.")});
        return std::nullopt;
    }
    std::vector<std::uint8_t> stream;
    bool ok = true;
    // A bad item is reported and skipped, so every bad line in the array is reported in one pass.
    for (const toml::Value& item : entry.value.items) {
        const auto bytes = item.kind == Kind::String ? eventBytes(item.string) : std::nullopt;
        if (!bytes) {
            problems.push_back({item.line, QStringLiteral("events: %1 is not an event line such as \"0 300\", \"1 A "
                                                          "CODE:8204\" or \"3 04FE0A\".")
                                               .arg(toml::shown(item))});
            ok = false;
            continue;
        }
        stream.insert(stream.end(), bytes->begin(), bytes->end());
    }
    stream.push_back(macro::EndCode);
    // The size limit is checked only when every line was read, and it counts the end code.
    if (ok && stream.size() > macro::MaxStreamLength) {
        problems.push_back({entry.line, QStringLiteral("events: the events take %1 bytes; a macro holds at most %2.")
                                            .arg(stream.size())
                                            .arg(macro::MaxStreamLength)});
        ok = false;
    }
    return ok ? std::optional(stream) : std::nullopt;
}

QString macroTableName(std::size_t number)
{
    return QStringLiteral("macro%1").arg(number);
}

// ---- fire records

const QString FireTableStem = QStringLiteral("fire");

std::size_t fireNameOffset(std::size_t n)
{
    // Example: fire 3 (n = 2) has its name at FireArea.offset + FireNamesOffset + 2 ×
    // NameFieldSize.
    return image::FireArea.offset + FireNamesOffset + n * NameFieldSize;
}

std::size_t fireRecordOffset(std::size_t n)
{
    // Records follow the same pattern, one FireRecordSize step per record from FireRecordsOffset.
    return image::FireArea.offset + FireRecordsOffset + n * FireRecordSize;
}

} // namespace

// Each macro must survive stream → lines → stream unchanged and have a name that is written as
// text, and packing all of them again must give the stored area exactly; a single miss leaves the
// whole area to [raw].
bool macroAreaHasText(const DeviceImage& image)
{
    const MacroArea area = macroAreaOf(image);
    const std::vector<MacroText> macros = parsedMacros(area);
    for (const MacroText& macro : macros) {
        std::vector<std::uint8_t> again;
        for (const QString& line : eventLines(macro.stream)) {
            const auto bytes = eventBytes(line);
            if (!bytes)
                return false;
            again.insert(again.end(), bytes->begin(), bytes->end());
        }
        again.push_back(macro::EndCode);
        if (again != macro.stream || nameText(macro.name).startsWith(QLatin1String("\"0x")))
            return false;
    }
    return packMacros(macros) == area;
}

void writeMacroTables(const DeviceImage& image, QString& out)
{
    const std::vector<MacroText> macros = parsedMacros(macroAreaOf(image));
    std::size_t used = 0;
    // The same byte count that packMacros sums: the name field plus the stream with its end code.
    for (const MacroText& macro : macros)
        used += NameFieldSize + macro.stream.size();
    out +=
        QStringLiteral(
            "\n# Onboard macros, one table each in the order they are stored: a name of up to 8 "
            "characters and\n# event lines as the macro editor shows them. %1 macros use %2 of %3 bytes.\n[macros]\n")
            .arg(macros.size())
            .arg(used)
            .arg(image::MacroArea.length);
    // Tables are numbered from 1 in stored order, whatever slots the entries held.
    std::size_t number = 1;
    for (const MacroText& macro : macros) {
        out += QStringLiteral("\n[%1]\nname = %2\nevents = [\n").arg(macroTableName(number++), nameText(macro.name));
        for (const QString& line : eventLines(macro.stream))
            out += QStringLiteral("    %1,\n").arg(toml::quoted(line));
        out += QLatin1String("]\n");
    }
}

bool readMacroTables(const toml::Document& document, DeviceImage& image, Problems& problems,
                     QHash<QString, int>& keyLines)
{
    // Without [macros], the macro area keeps its base bytes and false tells the caller to leave
    // the area to [raw].
    const toml::Table* header = document.find(QStringLiteral("macros"));
    if (!header)
        return false;
    TableReader headerReader(header, problems);
    std::vector<MacroText> macros;
    bool ok = true;
    // Missing [macroN] tables are skipped, so the macros packed are the given ones in the order of
    // their numbers, with gaps closed up.
    for (std::size_t number = 1; number <= OnboardMacroSlots; ++number) {
        TableReader reader(document.find(macroTableName(number)), problems, &keyLines);
        if (!reader.present())
            continue;
        const toml::Entry* name = reader.take(QStringLiteral("name"));
        const toml::Entry* events = reader.take(QStringLiteral("events"));
        if (!name || !events) {
            reader.problem(document.find(macroTableName(number))->line,
                           QStringLiteral("[%1] needs a name and events.").arg(macroTableName(number)));
            ok = false;
            continue;
        }
        const std::optional<NameField> field = readName(*name, problems);
        const auto stream = readEvents(*events, problems);
        // An empty name field is refused with its own message, on top of the checks readName
        // makes.
        if (field && isNameFieldEmpty(*field))
            reader.problem(name->line, QStringLiteral("name: a macro name cannot start with a zero character."));
        if (!field || !stream || isNameFieldEmpty(*field)) {
            ok = false;
            continue;
        }
        macros.push_back({*field, *stream});
    }
    // Only the table just past the last slot is looked for here.
    if (const toml::Table* extra = document.find(macroTableName(OnboardMacroSlots + 1)))
        problems.push_back(
            {extra->line, QStringLiteral("The mouse holds at most %1 onboard macros.").arg(OnboardMacroSlots)});
    // On any problem the area keeps its base bytes, but true still comes back, so the macro area
    // stays covered and [raw] cannot write into it.
    if (!ok)
        return true;
    std::size_t used = 0;
    for (const MacroText& macro : macros)
        used += NameFieldSize + macro.stream.size();
    // used is counted beforehand only for the message given when the packed macros do not fit.
    const std::optional<MacroArea> area = packMacros(macros);
    if (!area) {
        problems.push_back({header->line, QStringLiteral("The macros take %1 bytes; the macro area holds %2.")
                                              .arg(used)
                                              .arg(image::MacroArea.length)});
        return true;
    }
    std::copy(area->begin(), area->end(), areaBytes(image, image::MacroArea).begin());
    return true;
}

void coverMacroBits(BitCoverage& coverage)
{
    // Marks every bit of the macro area as named.
    std::fill_n(coverage.begin() + image::MacroArea.offset, image::MacroArea.length, 0xFF);
}

void writeFireTables(const DeviceImage& image, QString& out)
{
    out += QStringLiteral("\n# Fire macros 1..10: name and 32-byte record; the comment shows the values the fire "
                          "page edits.\n");
    for (std::size_t n = 0; n < FireRecordCount; ++n) {
        FireRecord record{};
        std::copy_n(image.begin() + fireRecordOffset(n), FireRecordSize, record.begin());
        // The parameters feed only the trailing comment; reading takes the record bytes and
        // ignores the comment.
        const FireParameters p = readFireParameters(record, fireRecordLength(record, FireRecordSize));
        out += QStringLiteral("[%1%2]\nname = %3\nrecord = \"%4\"  # count %5, X %6, Y %7, fire time %8\n")
                   .arg(FireTableStem)
                   .arg(n + 1)
                   .arg(nameText(nameFieldAt(image.data() + fireNameOffset(n))), hexBytes(record))
                   .arg(p.count.value)
                   .arg(p.x.value)
                   .arg(p.y.value)
                   .arg(p.time.value);
    }
}

void readFireTables(const toml::Document& document, DeviceImage& image, Problems& problems)
{
    for (std::size_t n = 0; n < FireRecordCount; ++n) {
        // Name and record are each optional; whatever is left out keeps its base bytes.
        TableReader reader(document.find(FireTableStem + QString::number(n + 1)), problems);
        if (const toml::Entry* name = reader.take(QStringLiteral("name")))
            if (const std::optional<NameField> field = readName(*name, problems))
                std::copy(field->begin(), field->end(), image.begin() + fireNameOffset(n));
        if (const toml::Entry* record = reader.take(QStringLiteral("record"))) {
            const auto bytes = record->value.kind == Kind::String ? parseHexBytes(record->value.string) : std::nullopt;
            // A record must be a string of exactly FireRecordSize hexadecimal bytes; anything else
            // is reported, and the base record stays.
            if (bytes && bytes->size() == FireRecordSize)
                std::copy(bytes->begin(), bytes->end(), image.begin() + fireRecordOffset(n));
            else
                reader.problem(record->line,
                               QStringLiteral("record: give %1 bytes in hexadecimal.").arg(FireRecordSize));
        }
    }
}

void coverFireBits(BitCoverage& coverage)
{
    // Only the first FireCarriedOffset bytes of the fire area are named; the rest of the area goes
    // to [raw].
    std::fill_n(coverage.begin() + image::FireArea.offset, FireCarriedOffset, 0xFF);
}

void writeRawTable(const DeviceImage& image, const BitCoverage& coverage, QString& out)
{
    out += QStringLiteral("\n# Bytes that have no name yet, by image offset; bits that a key above names are written "
                          "as 0.\n[raw]\n");
    std::size_t at = 0;
    while (at < image::Size) {
        // Fully named bytes are skipped; a partly named byte is still written, with its named bits
        // cleared by & ~coverage.
        if (coverage[at] == 0xFF) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        std::vector<std::uint8_t> bytes;
        do {
            bytes.push_back(image[at] & std::uint8_t(~coverage[at]));
            ++at;
        } while (at < image::Size && coverage[at] != 0xFF && at % 16 != 0);
        out += QStringLiteral("0x%1 = \"%2\"\n")
                   .arg(QStringLiteral("%1").arg(start, 4, 16, QLatin1Char('0')).toUpper(), hexBytes(bytes));
    }
}

namespace {

// An image offset as the [raw] table writes it: four upper-case hexadecimal digits.
QString hexOffset(std::size_t offset)
{
    return QStringLiteral("%1").arg(offset, 4, 16, QLatin1Char('0')).toUpper();
}

// The last byte of a checksummed section.
bool isSectionChecksumByte(std::size_t offset)
{
    // Each checksummed section keeps its checksum in its last byte, area.end() - 1.
    for (const ImageArea& area : {image::Vendor, image::User, image::Profile1, image::Profile2, image::Profile3})
        if (offset == area.end() - 1)
            return true;
    return false;
}

} // namespace

void readRawTable(const toml::Document& document, const BitCoverage& coverage, DeviceImage& image, Problems& problems)
{
    const toml::Table* table = document.find(QStringLiteral("raw"));
    if (!table)
        return;
    static const QRegularExpression offsetKey(QStringLiteral("^0x[0-9A-Fa-f]{1,4}$"));
    for (const toml::Entry& entry : table->entries) {
        // A key that is not "0x" with 1 to 4 hexadecimal digits gets offset image::Size, which the
        // range check below turns into a problem.
        const std::size_t offset =
            offsetKey.match(entry.key).hasMatch() ? entry.key.mid(2).toUInt(nullptr, 16) : image::Size;
        const auto bytes = entry.value.kind == Kind::String ? parseHexBytes(entry.value.string) : std::nullopt;
        // The whole run must fit: 4 bytes at 0x7FE fail, since 0x7FE + 4 passes the end of the
        // 2048-byte image.
        if (offset >= image::Size || !bytes || offset + bytes->size() > image::Size) {
            problems.push_back(
                {entry.line, QStringLiteral("[raw]: write \"0xOFFSET = \\\"hexadecimal bytes\\\"\" within the "
                                            "2048-byte image.")});
            continue;
        }
        for (std::size_t i = 0; i < bytes->size(); ++i) {
            const std::size_t at = offset + i;
            // Either check stops the entry at the first bad byte; the bytes before it are already
            // written.
            if (isSectionChecksumByte(at)) {
                problems.push_back({entry.line, QStringLiteral("[raw]: byte 0x%1 is a section's checksum, which "
                                                               "is computed when writing; leave it out.")
                                                    .arg(hexOffset(at))});
                break;
            }
            if (((*bytes)[i] & coverage[at]) != 0) {
                problems.push_back(
                    {entry.line, QStringLiteral("[raw]: byte 0x%1 sets bits that a named key holds; write "
                                                "them as 0 and use the key.")
                                     .arg(hexOffset(at))});
                break;
            }
            // Covered bits keep the value the named tables left in the image, and the line's byte
            // supplies the rest; the check above already made the byte's covered bits zero.
            image[at] = std::uint8_t((image[at] & coverage[at]) | (*bytes)[i]);
        }
    }
}

} // namespace vkm::image_text
