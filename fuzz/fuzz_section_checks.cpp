// Arbitrary bytes as a device image, with LED type, package entry and memory type taken from the input:
// after the five section checks every section must be valid and valid sections untouched.
#include "image/image_copies.h"
#include "image/section_check.h"
#include "image/section_checksum.h"

#include <algorithm>
#include <cstdlib>

using namespace vkm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ImageState state;
    if (size > 0) {
        static const char* const ledTypes[] = {"RGB", "Sync", "NT", "", "other"};
        static const MemoryType memoryTypes[] = {MemoryType::I2C, MemoryType::Flash, MemoryType::None};
        const std::uint8_t choice = data[0];
        state.ledType = QString::fromLatin1(ledTypes[choice % 5]);
        state.packageEntry = (choice / 5) % 3 - 1;
        state.mouseMemoryType = memoryTypes[(choice / 15) % 3];
        ++data;
        --size;
    }
    DeviceImage image;
    image.fill(0xFF); // a short read leaves the rest as failed fetches do
    std::copy_n(data, std::min(size, image.size()), image.begin());

    splitImage(image, state.copies);
    const auto checks = checkAllSections(state);
    DeviceImage checked = image;
    joinImage(state.copies, checked);

    // Every section is valid afterwards, and a section reported valid was left as it was.
    const ImageArea areas[] = {image::Vendor, image::User, image::Profile1, image::Profile2, image::Profile3};
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const auto after = areaBytes(checked, areas[i]);
        if (!isSectionValid(after))
            std::abort();
        if (checks[i].wasValid && !std::ranges::equal(after, areaBytes(image, areas[i])))
            std::abort();
    }
    return 0;
}
