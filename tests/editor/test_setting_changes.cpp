/*
 * Checks changedSettings, which compares two images and lists the differing settings as texts from
 * a language table. Each case edits a copy of shipped image 1 through changeByte, which refreshes
 * the section checksum where one is given. The test expects each setting to be named once, in the
 * text's order, whichever way round the two images are passed.
 */
#include "editor/setting_changes.h"
#include "image/default_image.h"
#include "image/section_checksum.h"

#include <functional>
#include <gtest/gtest.h>

namespace vkm::test {
namespace {

DeviceImage shippedImageOfSet1()
{
    return loadDefaultImage(1).value();
}

// A byte of the image changed; a section that carries a checksum keeps it valid, as the mouse would.
std::function<void(DeviceImage&)> changeByte(std::size_t offset, std::uint8_t bits, ImageArea section = {0, 0})
{
    // The checksum is rewritten after the flip so the change looks like one the mouse made. The
    // default empty section skips this, for bytes outside any checksummed section.
    return [=](DeviceImage& image) {
        image[offset] ^= bits;
        if (section.length > 0)
            writeSectionChecksum(areaBytes(image, section));
    };
}

TEST(SettingChanges, EachChangedSettingIsNamedOnceInTheUsersWords)
{
    struct Case {
        const char* name;
        int set;
        std::vector<std::function<void(DeviceImage&)>> changes;
        QStringList named; // language keys, "Str912:2" for "profile 2"
    };
    const Case cases[] = {
        {"nothing changed", 2, {}, {}},
        {"a DPI level's colour", 2, {changeByte(90, 0x11, image::Vendor)}, {"Str942"}},
        {"the same in set 1", 1, {changeByte(90, 0x11, image::Vendor)}, {"Str942"}},
        {"the report rate", 2, {changeByte(4, 0x10, image::Vendor)}, {"Str910"}},
        {"a lighting colour", 2, {changeByte(57, 0x40, image::Vendor)}, {"Str943"}},
        {"a button of profile 2", 1, {changeByte(241 + 4, 0x02, image::Profile2)}, {"Str912:2"}},
        {"two settings, in the text's order",
         2,
         {changeByte(241 + 4, 0x02, image::Profile2), changeByte(90, 0x11, image::Vendor)},
         {"Str942", "Str912:2"}},
        {"two DPI bytes name the DPI levels once",
         3,
         {changeByte(90, 0x11, image::Vendor), changeByte(91, 0x01, image::Vendor)},
         {"Str942"}},
        {"a fire key's repeat count", 2, {changeByte(486, 0x01)}, {"Str944"}},
        {"a patch code byte", 2, {changeByte(1024 + 5, 0x01)}, {"Str946"}},
    };
    const DeviceImage before = shippedImageOfSet1();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceImage after = before;
        for (const auto& change : c.changes)
            change(after);
        // The set chooses the language table, so the same change must be named alike in sets 1 and
        // 2.
        const LanguageTable& table = languageTable(c.set);
        QStringList expected;
        for (const QString& named : c.named) {
            const QStringList parts = named.split(QLatin1Char(':'));
            // A key with an argument, such as "Str912:2", fills the table text's %1 with the part
            // after the colon.
            expected << (parts.size() > 1 ? table.text(parts[0]).arg(parts[1]) : table.text(parts[0]));
        }
        EXPECT_EQ(changedSettings(before, after, table), expected)
            << changedSettings(before, after, table).join('|').toStdString();
        // Swapping the images must give the same list, so no setting is detected in one direction
        // only.
        EXPECT_EQ(changedSettings(after, before, table), expected) << "the same settings differ either way";
    }
}

} // namespace
} // namespace vkm::test
