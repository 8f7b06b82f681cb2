/*
 * Checks set 3's lighting page: which mode labels each LED type offers, the mode byte a label
 * click writes, the speed bar, and the colour labels. Each test builds an image with imageWith,
 * which edits the shipped image and rewrites its Vendor and User checksums. openLightingPage then
 * stores that image on the mouse, starts set 3, opens the page and clears the frames, so each
 * click's frames are checked against liveBytes. showsPicture compares a label's pixmap with a skin
 * picture to tell lit from unlit states.
 */
#include "window_fixture.h"

#include "gui/colour_dialogs.h"
#include "gui/colour_swatch.h"
#include "gui/picture_label.h"
#include "gui/skin.h"
#include "image/section_checksum.h"

namespace vkm::test {
namespace {

// The second byte of every live write frame below.
constexpr std::uint8_t LiveWrite = 0x05;

class WindowLighting : public WindowTest {
protected:
    // The answerer a test installs captures that test's locals by reference, so it is cleared
    // before they go out of scope.
    ~WindowLighting() override { colourDialogs::setAnswerer({}); }

    // The shipped image with some bytes changed, its Vendor and User checksums kept right.
    static DeviceImage imageWith(std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes)
    {
        // Each change is written as an offset and a value into a copy of the shipped image.
        DeviceImage image = defaultImage();
        for (const auto& [offset, value] : changes)
            image[offset] = value;
        // The checksums are rewritten after the edits, so changed bytes in these sections still
        // pass the checksum test.
        writeSectionChecksum(areaBytes(image, image::Vendor));
        writeSectionChecksum(areaBytes(image, image::User));
        return image;
    }

    // Set 3, whose layout shows the Light button: the mouse read, the lighting page chosen, no frames yet.
    void openLightingPage(const DeviceImage& image)
    {
        mouse.setStoredImage(image);
        start(3);
        arrive();
        clickBar("Breath");
        // Frames from the start and the page change are dropped.
        mouse.clearFrames();
    }

    bool showsPicture(const QString& image, const char* picture)
    {
        return control<QLabel>(image)->pixmap().toImage() == skinPicture(QLatin1String(picture)).toImage();
    }

    // The expected live write of count bytes at offset; e.g. liveBytes(165, 0xF5, 0, 0, 1) writes
    // one mode byte.
    static FeatureReport liveBytes(std::uint8_t offset, std::uint8_t d0, std::uint8_t d1, std::uint8_t d2,
                                   std::uint8_t count)
    {
        return {0x40, LiveWrite, 0x00, offset, d0, d1, d2, count};
    }
};

TEST_F(WindowLighting, TheLightButtonShowsTheLightingPageInSetThreeOnly)
{
    for (const int set : {1, 2, 3}) {
        SCOPED_TRACE(set);
        // Before each start the window is closed and the mouse unplugged, and the loop ends on set
        // 3, which the page checks after it need.
        window.reset();
        mouse.unplug();
        start(set);
        arrive();
        EXPECT_EQ(control(QStringLiteral("Btn_Breath_1"))->isVisible(), set == 3);
    }
    clickBar("Breath");
    EXPECT_EQ(window->currentPage(), 3);
    EXPECT_EQ(control<PictureLabel>(QStringLiteral("Img_P3"))->picture(),
              loadCompactSkinPicture(QStringLiteral("L3_Back3")));
    EXPECT_TRUE(showsPicture(QStringLiteral("Img_Breath_3"), "SetS_03"));
    EXPECT_TRUE(shownMessages.isEmpty());
}

// Byte 165 keeps the type and LED count bits and takes the mode; modes the type lacks have no label to click.
TEST_F(WindowLighting, ModeLabelsWriteTheModeByteOfTheirType)
{
    struct Case {
        const char* name;
        const char* ledType;   // the window's type text read back
        std::uint8_t modeByte; // image byte 165 before
        std::uint8_t offered;  // image byte 42
        int label;             // lbl_LED<label> clicked: mode label - 1
        std::uint8_t written;
        std::vector<int> hidden;
    };
    // Worked case: 0xF4 has mode 4, shown on label 5; clicking label 6 writes mode 5 with the high
    // nibble kept, 0xF5. 0x81 with label 5 gives 0x80 | 4 = 0x84.
    const Case cases[] = {
        {"smart-control, 8 LEDs", "NT", 0xF4, 0x37, 6, 0xF5, {4}},
        {"smart-control, 1 LED", "NT", 0x81, 0x37, 5, 0x84, {4}},
        {"sync", "Sync", 0x42, 0x07, 2, 0x41, {4, 5, 6}},
        {"RGB", "RGB", 0x04, 0x3F, 4, 0x03, {}},
        {"RGB, mode 2 not enabled", "RGB", 0x04, 0x3B, 1, 0x00, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        mouse.unplug();
        openLightingPage(imageWith({{165, c.modeByte}, {42, c.offered}}));
        EXPECT_EQ(window->session().state().ledType, QLatin1String(c.ledType));
        for (int label = 1; label <= 6; ++label) {
            // A hidden mode loses both its label and its picture.
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), label) != c.hidden.end();
            EXPECT_EQ(control(QStringLiteral("lbl_LED%1").arg(label))->isVisible(), !hidden) << label;
            EXPECT_EQ(control(QStringLiteral("Img_LED%1").arg(label))->isVisible(), !hidden) << label;
        }
        // The lit label is the low nibble plus 1, e.g. 0x42 lights label 3 and 0x04 lights label
        // 5.
        const int before = (c.modeByte & 0x0F) + 1;
        EXPECT_TRUE(showsPicture(QStringLiteral("Img_LED%1").arg(before), "RdS_E"));

        click(QStringLiteral("lbl_LED%1").arg(c.label));
        // Exactly one live write of the new byte, and nothing else.
        EXPECT_EQ(sentFrames(), (std::vector<FeatureReport>{liveBytes(165, c.written, 0, 0, 1)}));
        EXPECT_EQ(mouse.liveConfiguration()[165], c.written);
        EXPECT_TRUE(showsPicture(QStringLiteral("Img_LED%1").arg(c.label), "RdS_E"));
        // When the clicked label was already lit, there is no other picture to turn off.
        if (before != c.label)
            EXPECT_TRUE(showsPicture(QStringLiteral("Img_LED%1").arg(before), "RdS_D"));
    }
}

TEST_F(WindowLighting, SpeedBarShowsTheStepDelayAndWritesFiveTimesTheSegment)
{
    // Byte 56 is set to 23 in the image the mouse starts with.
    openLightingPage(imageWith({{56, 23}}));
    // The shipped DPILED_Status (1) lights the one segment that stands for the step delay.
    for (int segment = 1; segment <= 10; ++segment)
        EXPECT_TRUE(showsPicture(QStringLiteral("Img_Fall%1").arg(segment), segment == 5 ? "Bar1_E" : "Bar1_D"))
            << segment;

    click(QStringLiteral("Img_Fall3"));
    // Segment 3 writes 15, five times the segment, and the lit picture moves from segment 5 to
    // segment 3.
    EXPECT_EQ(sentFrames(), (std::vector<FeatureReport>{liveBytes(56, 15, 0, 0, 1)}));
    EXPECT_EQ(mouse.liveConfiguration()[56], 15);
    EXPECT_TRUE(showsPicture(QStringLiteral("Img_Fall3"), "Bar1_E"));
    EXPECT_TRUE(showsPicture(QStringLiteral("Img_Fall5"), "Bar1_D"));

    // With the LEDs off (mode 0) there is no speed to choose.
    click(QStringLiteral("lbl_LED1"));
    mouse.clearFrames();
    click(QStringLiteral("Img_Fall7"));
    // Segment 7 is disabled once mode 0 is chosen, so its click sends nothing and byte 56 keeps
    // its 15.
    EXPECT_FALSE(control(QStringLiteral("Img_Fall7"))->isEnabled());
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_EQ(mouse.liveConfiguration()[56], 15);
}

TEST_F(WindowLighting, ColourLabelAsksForAColourAndWritesItsThreeBytes)
{
    openLightingPage(defaultImage());
    // Colour n starts at 57 + 3 * (n - 1), so colour 3's red byte is at 63, followed by green and
    // blue.
    const std::size_t red3 = 57 + 3 * 2;
    const DeviceImage shipped = defaultImage();
    QColor asked;
    QColor answer(0x12, 0x34, 0x56);
    // Records the colour the dialog opens on, and answers with answer, or with no colour once
    // answer is invalid.
    colourDialogs::setAnswerer([&](const QColor& initial) -> std::optional<QColor> {
        asked = initial;
        if (!answer.isValid())
            return std::nullopt; // the user cancels
        return answer;
    });
    click(QStringLiteral("lbl_Col3"));
    EXPECT_EQ(asked, QColor(shipped[red3], shipped[red3 + 1], shipped[red3 + 2])) << "the dialog starts on colour 3";
    // One frame with count 3 writes all three colour bytes.
    EXPECT_EQ(sentFrames(), (std::vector<FeatureReport>{liveBytes(red3, 0x12, 0x34, 0x56, 3)}));
    EXPECT_EQ(control<ColourSwatch>(QStringLiteral("cs_Col3"))->colour(), answer);
    const auto live = mouse.liveConfiguration();
    EXPECT_EQ((std::array<std::uint8_t, 3>{live[red3], live[red3 + 1], live[red3 + 2]}),
              (std::array<std::uint8_t, 3>{0x12, 0x34, 0x56}));

    mouse.clearFrames();
    // An invalid colour makes the answerer return no colour, as a cancel would.
    answer = QColor(); // cancelled
    click(QStringLiteral("lbl_Col3"));
    EXPECT_TRUE(sentFrames().empty());
    // After the cancel the swatch keeps the colour from the first answer.
    EXPECT_EQ(control<ColourSwatch>(QStringLiteral("cs_Col3"))->colour(), QColor(0x12, 0x34, 0x56));
}

} // namespace
} // namespace vkm::test
