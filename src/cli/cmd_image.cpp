/*
 * Implements the image commands. runImageCheck reads a profile file and runs the same section
 * checks and repairs the editor applies to a mouse image. It then rebuilds the image from the
 * repaired copies and reports, for each of five sections, whether its checksum held and which byte
 * offsets the repair changed; it exits with 1 when any section was invalid. runImageDefaults
 * writes the shipped default image, either as raw bytes to a standard stream or as a profile file.
 */
#include "cli/cli_files.h"
#include "cli/commands.h"

#include "base/language_table.h"
#include "cli/json_output.h"
#include "editor/read_back.h"
#include "image/image_copies.h"
#include "image/profile_file.h"
#include "image/section_check.h"

namespace vkm {

namespace {

// An inclusive range of image offsets: first and last both belong to it.
struct ByteRange {
    std::size_t first;
    std::size_t last;
};

// The image offsets where two equally long runs differ, as runs of neighbouring offsets.
std::vector<ByteRange> changedRanges(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                                     std::size_t base)
{
    std::vector<ByteRange> ranges;
    for (std::size_t i = 0; i < before.size();) {
        if (before[i] == after[i]) {
            ++i;
            continue;
        }
        std::size_t end = i;
        // The run grows while the next byte also differs; i then jumps past the run, so each
        // offset is looked at once.
        while (end + 1 < before.size() && before[end + 1] != after[end + 1])
            ++end;
        ranges.push_back({base + i, base + end});
        i = end + 1;
    }
    return ranges;
}

// "40-41, 57-110, 163"
QString rangesText(const std::vector<ByteRange>& ranges)
{
    QStringList texts;
    for (const ByteRange& r : ranges)
        texts << (r.first == r.last ? QString::number(r.first) : QStringLiteral("%1-%2").arg(r.first).arg(r.last));
    return texts.join(QStringLiteral(", "));
}

// [{"first": 40, "last": 41}, ...]
QJsonArray rangesJson(const std::vector<ByteRange>& ranges)
{
    QJsonArray list;
    for (const ByteRange& r : ranges)
        list.append(QJsonObject{{"first", qint64(r.first)}, {"last", qint64(r.last)}});
    return list;
}

} // namespace

int runImageCheck(CliContext& context, const QStringList& args)
{
    if (args.size() != 1)
        return 2;
    const Result<ProfileFile> file = readProfile(context, args[0]);
    if (!file)
        return context.fail(file.message());
    // Repairs as the editor makes them when it reads a mouse holding this image: I2C, LED type not yet known.
    const DeviceImage& image = file->image;
    AppState state;
    state.mouseMemoryType = MemoryType::I2C;
    state.image = image;
    // The five checks come back in the order of the areas listed below, and the loop pairs them by
    // index.
    const std::array<SectionCheck, 5> checks = fillEditorFromImage(state);
    DeviceImage repaired = image;
    // The repaired copies are joined into a copy of the image, so the original stays unchanged for
    // the byte comparison.
    joinImage(state.copies, repaired);

    const ImageArea areas[] = {image::Vendor, image::User, image::Profile1, image::Profile2, image::Profile3};
    bool allValid = true;
    QJsonArray sections;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const ImageArea area = areas[i];
        const QString name = QString::fromLatin1(sectionName(checks[i].section));
        // The same area is cut from both images, and passing area.offset as base makes the
        // reported offsets absolute within the image.
        const auto before = std::span(image).subspan(area.offset, area.length);
        const auto after = std::span(repaired).subspan(area.offset, area.length);
        const std::vector<ByteRange> changed = changedRanges(before, after, area.offset);
        allValid = allValid && checks[i].wasValid;
        sections.append(
            QJsonObject{{"name", name}, {"valid", checks[i].wasValid}, {"changedBytes", rangesJson(changed)}});
        if (context.json())
            continue;
        // A negative field width left-aligns the section name in nine characters, so the verdicts
        // line up.
        context.out() << QStringLiteral("%1").arg(name, -9);
        if (checks[i].wasValid)
            context.out() << "valid\n";
        else
            context.out() << "checksum wrong: the editor shows its defaults (changed bytes " << rangesText(changed)
                          << ")\n";
    }
    // In JSON mode, nothing is printed inside the loop; a single object carrying every section is
    // printed here.
    if (context.json())
        printJson(context.out(), {{"file", args[0]}, {"valid", allValid}, {"sections", sections}});
    return allValid ? 0 : 1;
}

int runImageDefaults(CliContext& context, const QStringList& args)
{
    if (args.size() != 1)
        return 2;
    // A failed load becomes the write failure, so both errors leave through the single
    // context.fail below.
    const Result<DeviceImage> image = loadDefaultImage(1);
    const bool toStandardOutput = isStandardStream(args[0]);
    const Result<> written =
        !image ? Result<>(failure(image.message()))
        : toStandardOutput
            ? writeNamedOutput(context, args[0],
                               QByteArray(reinterpret_cast<const char*>(image->data()), qsizetype(image->size())))
            : writeProfileFile(args[0], *image);
    if (!written)
        return context.fail(written.message());
    // Returning early keeps any summary text out of the image bytes written to the stream.
    if (toStandardOutput)
        return 0; // the image is the output
    if (context.json())
        printJson(context.out(), {{"file", args[0]}, {"bytes", int(image->size())}});
    else
        context.out() << "Saved the shipped default image to " << args[0] << "\n";
    return 0;
}

} // namespace vkm
