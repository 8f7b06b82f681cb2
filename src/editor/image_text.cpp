/*
 * Turns a DeviceImage into the TOML text and back. writeImageText appends the tables in a fixed
 * order. readImageText applies them to a copy of a base image: named settings and codes first,
 * then macros and fire records, then [raw] for the bits no key names, and checksums last. Both
 * directions build namedBits from the same cover functions, so the bits a [raw] line may hold are
 * the same when writing and reading.
 */
#include "editor/image_text.h"

#include "editor/image_text_areas.h"
#include "editor/image_text_codes.h"
#include "editor/image_text_settings.h"

#include <algorithm>

namespace vkm {

namespace {

using namespace image_text;

// Macro bits count as named only when the macro area is held as [macroN] tables; otherwise the
// whole area is left to [raw].
BitCoverage namedBits(bool macrosNamed)
{
    BitCoverage coverage{};
    coverSettingBits(coverage);
    coverCodeBits(coverage);
    coverChecksumBits(coverage);
    coverFireBits(coverage);
    if (macrosNamed)
        coverMacroBits(coverage);
    return coverage;
}

bool isKnownTable(const QString& name)
{
    // An empty name is accepted alongside the fixed table names, so a nameless table is not
    // reported as unknown.
    static const QStringList fixed{QString(),
                                   QStringLiteral("device"),
                                   QStringLiteral("dpi"),
                                   QStringLiteral("lighting"),
                                   QStringLiteral("fire_keys"),
                                   QStringLiteral("profile1"),
                                   QStringLiteral("profile2"),
                                   QStringLiteral("profile3"),
                                   QStringLiteral("combo_keys"),
                                   QStringLiteral("macros"),
                                   QStringLiteral("checksums"),
                                   QStringLiteral("raw")};
    if (fixed.contains(name))
        return true;
    // Accepts stem plus a number from 1 to last written plainly: "macro15" passes, while "macro0",
    // "macro16" and "macro01" do not, since name must equal stem + QString::number(n).
    const auto numbered = [&name](const QString& stem, int last) {
        bool ok = false;
        const int n = name.startsWith(stem) ? name.mid(stem.size()).toInt(&ok) : 0;
        return ok && n >= 1 && n <= last && name == stem + QString::number(n);
    };
    return numbered(QStringLiteral("macro"), 15) || numbered(QStringLiteral("fire"), 10);
}

void readFormat(const toml::Document& document, Problems& problems)
{
    TableReader top(&document.tables.front(), problems);
    const toml::Entry* format = top.take(QStringLiteral("format"));
    // A missing key, a value that is not an integer or is below 1, and a value newer than
    // ImageTextFormat each give one problem; 1 up to ImageTextFormat passes silently.
    if (!format)
        problems.push_back(
            {1, QStringLiteral("The file has no \"format = %1\" line at the top.").arg(ImageTextFormat)});
    else if (format->value.kind != toml::Value::Kind::Integer || format->value.integer < 1)
        problems.push_back({format->line, QStringLiteral("format: give a number, such as %1.").arg(ImageTextFormat)});
    else if (format->value.integer > ImageTextFormat)
        problems.push_back({format->line, QStringLiteral("format %1 is newer than this program reads (%2); update it.")
                                              .arg(format->value.integer)
                                              .arg(ImageTextFormat)});
}

} // namespace

QString writeImageText(const DeviceImage& image)
{
    QString out =
        QStringLiteral(
            "# Settings of a VKM4207x mouse: vkm-ctl export writes this file, vkm-ctl import writes it back.\n"
            "# Comments are for reading and are not imported. A quoted \"0x...\" value is a field's "
            "stored value\n# in hexadecimal, written where the value has no name.\nformat = %1\n")
            .arg(ImageTextFormat);
    writeSettingTables(image, out);
    writeCodeTables(image, out);
    // Macro tables are written only when they rebuild the area byte for byte; the same flag
    // decides whether the area is kept out of [raw] or written into it.
    const bool macrosNamed = macroAreaHasText(image);
    if (macrosNamed)
        writeMacroTables(image, out);
    writeFireTables(image, out);
    writeChecksumTable(image, out);
    writeRawTable(image, namedBits(macrosNamed), out);
    return out;
}

ImageTextRead readImageText(const QString& text, const DeviceImage& base)
{
    ImageTextRead read;
    read.image = base;
    const toml::Document document = toml::parse(text, read.problems);
    if (!read.problems.empty())
        return read; // the keys after a line that is not TOML may belong to another table than meant
    readFormat(document, read.problems);
    for (const toml::Table& table : document.tables)
        if (!isKnownTable(table.name))
            read.problems.push_back({table.line, QStringLiteral("Unknown table [%1].").arg(table.name)});
    // Named tables go first so that readRawTable, which keeps covered bits, merges around the
    // values the keys already set.
    readSettingTables(document, read.image, read.problems, read.keyLines);
    readCodeTables(document, read.image, read.problems, read.keyLines);
    const bool macrosGiven = readMacroTables(document, read.image, read.problems, read.keyLines);
    readFireTables(document, read.image, read.problems);
    readRawTable(document, namedBits(macrosGiven), read.image, read.problems);
    // Last, so each checksum not given is computed over the section as every earlier table left
    // it.
    readChecksumTable(document, read.image, read.problems);
    // Orders problems by line while keeping the report order of problems on the same line.
    std::stable_sort(read.problems.begin(), read.problems.end(),
                     [](const toml::Problem& a, const toml::Problem& b) { return a.line < b.line; });
    return read;
}

} // namespace vkm
