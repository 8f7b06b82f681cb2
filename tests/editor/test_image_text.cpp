#include "editor/image_text.h"
#include "image/default_image.h"

#include <gtest/gtest.h>

namespace vkm::test {
namespace {

DeviceImage defaultImage(int number)
{
    QString error;
    return loadDefaultImage(number, &error).value();
}

TEST(ImageText, DefaultImageRoundTrips)
{
    const DeviceImage image = defaultImage(1);
    const QString text = writeImageText(image);
    const ImageTextRead read = readImageText(text, DeviceImage{});
    for (const auto& p : read.problems)
        ADD_FAILURE() << p.line << ": " << p.message.toStdString();
    EXPECT_EQ(read.image, image);
    EXPECT_EQ(writeImageText(read.image), text);
    printf("%s", qPrintable(text));
}

} // namespace
} // namespace vkm::test
