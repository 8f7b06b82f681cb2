#include "cli/commands.h"

#include "image/image_copies.h"
#include "image/profile_file.h"
#include "image/read_back.h"

namespace vkm {

namespace {

// "40-41, 57-110, 163": the image offsets where two equally long runs differ.
QString changedRanges(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after, std::size_t base)
{
    QStringList ranges;
    for (std::size_t i = 0; i < before.size();) {
        if (before[i] == after[i]) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end + 1 < before.size() && before[end + 1] != after[end + 1])
            ++end;
        ranges << (end == i ? QString::number(base + i) : QStringLiteral("%1-%2").arg(base + i).arg(base + end));
        i = end + 1;
    }
    return ranges.join(QStringLiteral(", "));
}

} // namespace

int runImageCheck(CliContext& context, const QStringList& args)
{
    if (args.size() != 1)
        return 2;
    QString error;
    const std::optional<ProfileFile> file = readProfileFile(args[0], context.acceptedCodes(), &error);
    if (!file) {
        context.err() << error << "\n";
        return 1;
    }
    // Repairs as the editor makes them when it reads a mouse holding this image: I2C, LED type not yet known.
    const DeviceImage& image = file->image;
    AppState state;
    state.mouseMemoryType = MemoryType::I2C;
    state.image = image;
    const std::array<SectionCheck, 5> checks = fillEditorFromImage(state);
    DeviceImage repaired = image;
    joinImage(state.copies, repaired);

    const ImageArea areas[] = {image::Vendor, image::User, image::Profile1, image::Profile2, image::Profile3};
    bool allValid = true;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const ImageArea area = areas[i];
        context.out() << QStringLiteral("%1").arg(QString::fromLatin1(sectionName(checks[i].section)), -9);
        if (checks[i].wasValid) {
            context.out() << "valid\n";
            continue;
        }
        allValid = false;
        const auto before = std::span(image).subspan(area.offset, area.length);
        const auto after = std::span(repaired).subspan(area.offset, area.length);
        context.out() << "checksum wrong: the editor shows its defaults (changed bytes "
                      << changedRanges(before, after, area.offset) << ")\n";
    }
    return allValid ? 0 : 1;
}

int runImageDefaults(CliContext& context, const QStringList& args)
{
    if (args.size() != 1)
        return 2;
    QString error;
    const std::optional<DeviceImage> image = loadDefaultImage(1, &error);
    if (!image || !writeProfileFile(args[0], *image, &error)) {
        context.err() << error << "\n";
        return 1;
    }
    context.out() << "Saved the shipped default image to " << args[0] << "\n";
    return 0;
}

} // namespace vkm
