/*
 * Keeps a button's code in step in two places: the text at index profile * ButtonCount + button,
 * and four bytes in that profile's section copy.
 */
#include "image/button_codes.h"

namespace vkm {

namespace {
constexpr int ButtonCount = static_cast<int>(image::ButtonsPerProfile);
}

QString buttonCode(const KeyCodeTexts& texts, int profile, int button)
{
    return texts[static_cast<std::size_t>(profile * ButtonCount + button)];
}

void setButtonCode(ImageState& state, int profile, int button, const QString& code)
{
    state.keyCodeTexts[static_cast<std::size_t>(profile * ButtonCount + button)] = code;
    auto& section = state.copies.profiles[static_cast<std::size_t>(profile)];
    // Two hex digits per byte, in order: button 2 with "0102A0FF" writes 0x01, 0x02, 0xA0, 0xFF to
    // bytes 8..11.
    for (int i = 0; i < 4; ++i)
        section[static_cast<std::size_t>(4 * button + i)] =
            static_cast<std::uint8_t>(code.mid(2 * i, 2).toUInt(nullptr, 16));
}

} // namespace vkm
