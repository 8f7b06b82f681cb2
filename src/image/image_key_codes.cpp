/*
 * Extracts key function codes and fire-key settings from a whole image or from the editor's
 * copies. imageKeyCodeTexts reads the three profiles' twelve four-byte button codes, then the nine
 * combo codes in the vendor area, as 45 hex texts. Fire-key repeat counts and delays come from
 * identity bytes 2..10. fillFireKeySettings then matches each profile button's class-06 code
 * against them through fireKeyOfCode to recover the continue flags.
 */
#include "image/image_key_codes.h"

#include "image/image_copies.h"
#include "image/key_code_classes.h"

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
    IdentityBlock identity{};
    const auto bytes = areaBytes(image, image::Identity);
    std::copy(bytes.begin(), bytes.end(), identity.begin());
    return identityFireKeys(identity);
}

std::array<FireKeySetting, 3> identityFireKeys(const IdentityBlock& identity)
{
    constexpr std::size_t FirstFireKeyOffset = 2;
    std::array<FireKeySetting, 3> fireKeys;
    for (std::size_t n = 0; n < fireKeys.size(); ++n) {
        const std::size_t offset = FirstFireKeyOffset + 3 * n;
        // The stored byte is repeat-1. Bytes 01 00 3C give repeat 2 and delay 60.
        fireKeys[n] = {identity[offset] + 1, identity[offset + 1] << 8 | identity[offset + 2], false};
    }
    return fireKeys;
}

std::optional<std::size_t> fireKeyOfCode(const KeyCodeBytes& code, const std::array<FireKeySetting, 3>& fireKeys)
{
    if (code[0] != keyClass::FireKey)
        return std::nullopt;
    // Only the low nibble counts, so the continue bit 0x80 never affects the match: 0x93 gives
    // repeat 4.
    const int repeat = (code[1] & 0x0F) + 1;
    const int delay = code[2] << 8 | code[3];
    for (std::size_t n = 0; n < fireKeys.size(); ++n)
        if (fireKeys[n].repeat == repeat && fireKeys[n].delay == delay)
            return n;
    return std::nullopt;
}

void fillFireKeySettings(KeyCodeSettings& settings, const ImageCopies& copies)
{
    settings.fireKeys = identityFireKeys(copies.identity);
    for (const ProfileSection& profile : copies.profiles)
        for (std::size_t button = 0; button < image::ButtonsPerProfile; ++button) {
            const KeyCodeBytes code{profile[4 * button], profile[4 * button + 1], profile[4 * button + 2],
                                    profile[4 * button + 3]};
            if (const auto n = fireKeyOfCode(code, settings.fireKeys))
                settings.fireKeys[*n].continueTicked = (code[1] & 0x80) != 0;
        }
}

} // namespace vkm
