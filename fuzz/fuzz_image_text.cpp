// Arbitrary bytes as a settings text: reading must report problems rather than fail, and a text that reads
// without problems must give an image whose own text reads back to the same image.
#include "editor/image_text.h"

#include <QString>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    vkm::DeviceImage base;
    base.fill(0xA5);
    const vkm::ImageTextRead read = vkm::readImageText(text, base);
    for (const vkm::toml::Problem& problem : read.problems)
        if (problem.line < 0 || problem.message.isEmpty())
            std::abort();
    if (!read.ok())
        return 0;
    const vkm::ImageTextRead again = vkm::readImageText(vkm::writeImageText(read.image), vkm::DeviceImage{});
    if (!again.ok() || again.image != read.image)
        std::abort();
    return 0;
}
