#include "image/image_key_codes.h"

#include "image/key_codes.h"

namespace vkm {

namespace {

QString codeAt(const DeviceImage& image, std::size_t offset)
{
    return keyCodeText({image[offset], image[offset + 1], image[offset + 2], image[offset + 3]});
}

} // namespace

std::array<QString, ImageKeyCodeCount> imageKeyCodeTexts(const DeviceImage& image)
{
    std::array<QString, ImageKeyCodeCount> texts;
    std::size_t next = 0;
    for (const ImageArea& profile : image::Profiles)
        for (std::size_t button = 0; button < image::ButtonsPerProfile; ++button)
            texts[next++] = codeAt(image, profile.offset + 4 * button);
    for (std::size_t slot = 0; slot < image::ComboKeyCount; ++slot)
        texts[next++] = codeAt(image, image::ComboKeyOffset + 4 * slot);
    return texts;
}

std::array<FireKeySetting, 3> imageFireKeys(const DeviceImage& image)
{
    constexpr std::size_t FirstFireKeyOffset = image::Identity.offset + 2;
    std::array<FireKeySetting, 3> fireKeys;
    for (std::size_t n = 0; n < fireKeys.size(); ++n) {
        const std::size_t offset = FirstFireKeyOffset + 3 * n;
        fireKeys[n] = {image[offset] + 1, image[offset + 1] << 8 | image[offset + 2], false};
    }
    return fireKeys;
}

} // namespace vkm
