/*
 * Builds and drives the lighting page: the constructor makes an option image and caption for each
 * LED mode, a clickable picture for each speed segment, and a framed swatch with a click label for
 * each basic colour. applyOwnLayoutAndLanguage then places these widgets from the layout section.
 * Every click goes through writeAndShow, which builds a fresh Lighting model over the shared app
 * state and memory commands, applies one change inside write and then redraws through
 * refreshFromImage. The show methods read a new model each time, so what the page shows is read
 * back from the stored settings rather than kept in the page.
 */
#include "gui/pages/lighting_page.h"

#include "gui/colour_dialogs.h"
#include "gui/skin.h"
#include "settings/step_bar.h"
#include "shell/engineering_captions.h"

namespace vkm {

namespace {
// Relative to the frame's top left; a frame placed at (100, 50) puts the swatch at (106, 56), 20
// by 26.
const QRect SwatchInFrame{6, 6, 20, 26}; // the colour inside the "Col_F" frame picture
constexpr int CaptionLeft = 4;           // the caption starts this far left of its option image
constexpr int OptionCaptionGap = 6;      // between the option image and the text

// Maps the one-based numbers used in names and model calls to array indexes: at(1) is 0, at(10) is
// 9. Callers pass 1 up to the count; 0 would wrap to a huge size_t.
std::size_t at(int oneBased)
{
    return static_cast<std::size_t>(oneBased - 1);
}
} // namespace

LightingPage::LightingPage(PageFrame& frame, AppState& state, MemoryCommands& memory, QWidget* parent)
    : Page(PageGroup::Lighting, frame, parent), state_(state), memory_(memory),
      captionLanguage_(engineeringCaptionLanguage(QLocale::system()))
{
    // The engineering page and the command-line operations change the same bytes (step delay, LED type).
    refreshOn(settingSections());
    // Modes are zero-based here but their names are one-based: mode 0 gets Img_LED1 and lbl_LED1,
    // starting with the unchosen picture RdS_D.
    for (int mode = 0; mode < lighting::ModeCount; ++mode) {
        ImagePair& pair = modes_[static_cast<std::size_t>(mode)];
        pair = ImagePair::create(this, QStringLiteral("Img_LED%1").arg(mode + 1),
                                 QStringLiteral("lbl_LED%1").arg(mode + 1), QStringLiteral("RdS_D"));
        pair.caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The text begins right of the option image that the caption covers.
        pair.caption->setIndent(CaptionLeft + pair.image->width() + OptionCaptionGap);
        // The caption is raised over its image in applyOwnLayoutAndLanguage, so it takes the click
        // for the whole option.
        connect(pair.caption, &CaptionLabel::clicked, this, [this, mode] { modeClicked(mode); });
    }
    for (int segment = 1; segment <= lighting::SpeedSegments; ++segment) {
        auto* image = new CaptionLabel(QStringLiteral("Img_Fall%1").arg(segment), this);
        showSkinPicture(image, QStringLiteral("Bar1_D"));
        // Sizing to the picture makes width() the segment width that the layout spacing uses.
        image->adjustSize();
        connect(image, &CaptionLabel::clicked, this, [this, segment] { speedSegmentClicked(segment); });
        speed_[at(segment)] = image;
    }
    for (int colour = 1; colour <= lighting::ColourCount; ++colour) {
        ColourPlate& swatch = colours_[at(colour)];
        swatch.frame = new QLabel(this);
        swatch.frame->setObjectName(QStringLiteral("Img_Col%1").arg(colour));
        showSkinPicture(swatch.frame, QStringLiteral("Col_F"));
        // The frame is sized to its picture because the click label later copies that size.
        swatch.frame->adjustSize();
        swatch.swatch = new ColourSwatch(this);
        swatch.swatch->setObjectName(QStringLiteral("cs_Col%1").arg(colour));
        swatch.label = new CaptionLabel(QStringLiteral("lbl_Col%1").arg(colour), this);
        // The label is raised above frame and swatch, so a click anywhere on the plate reaches it.
        connect(swatch.label, &CaptionLabel::clicked, this, [this, colour] { colourClicked(colour); });
    }
}

void LightingPage::applyOwnLayoutAndLanguage()
{
    const LayoutSection& section = frame().layout.section();
    const QString fontName = frame().fontName();
    for (int mode = 0; mode < lighting::ModeCount; ++mode) {
        const ImagePair& pair = modes_[static_cast<std::size_t>(mode)];
        // A key missing from the layout falls back to LayoutSection::OffScreen.
        const QPoint position = section.position(QStringLiteral("LEDMode%1").arg(mode + 1), LayoutSection::OffScreen);
        pair.image->move(position);
        frame().layout.styleCaption(pair.caption, 'E', fontName);
        // The caption starts CaptionLeft left of the image and 2 up; with an image 13 wide at x
        // 100, the caption sits at 96 and its indented text at 96 + 4 + 13 + 6 = 119.
        pair.caption->move(position.x() - CaptionLeft, position.y() - 2);
        pair.caption->raise();
    }
    const QPoint bar = section.position(QStringLiteral("StepTime"), LayoutSection::OffScreen);
    const int gap = section.integer(QStringLiteral("StepTime_D"), 1);
    for (int segment = 1; segment <= lighting::SpeedSegments; ++segment) {
        CaptionLabel* image = speed_[at(segment)];
        // Segments run left to right, each one image width plus gap further on; with bar.x 300,
        // width 20 and gap 1, segment 3 lands at 300 + 2 * 21 = 342.
        image->move(bar.x() + (segment - 1) * (gap + image->width()), bar.y());
    }
    for (int colour = 1; colour <= lighting::ColourCount; ++colour) {
        const ColourPlate& swatch = colours_[at(colour)];
        const QPoint position = section.position(QStringLiteral("LEDColor%1").arg(colour), LayoutSection::OffScreen);
        swatch.frame->move(position);
        swatch.swatch->setGeometry(SwatchInFrame.translated(position));
        swatch.label->setGeometry(QRect(position, swatch.frame->size()));
        swatch.label->raise();
    }
    panelTitles_.apply(frame(), 'E');
    // The mode captions depend on the caption language and the layout's font, so they are refilled
    // and resized here.
    showModes();
}

void LightingPage::refreshFromImage()
{
    showModes();
    showSpeed();
    showColours();
}

Lighting LightingPage::lighting()
{
    AppState& state = state_;
    // Nothing is cached: each call wraps the current copies, memory commands and memory type, so a
    // model always sees the latest bytes.
    return Lighting(SettingTarget{state.copies, memory_, state.mouseMemoryType});
}

void LightingPage::writeAndShow(const std::function<WriteResult(Lighting&)>& change)
{
    // With writes suppressed a click does nothing, not even a redraw.
    if (state_.writeSuppressed)
        return;
    write([&] {
        // The page is blocked while the change runs and unblocked before it is redrawn.
        setBlocked(true);
        Lighting model = lighting();
        const WriteResult result = change(model);
        setBlocked(false);
        // The redraw runs inside the write callback whatever the change returned, so a refused
        // change shows the unchanged settings again.
        refreshFromImage();
        return result;
    });
}

void LightingPage::modeClicked(int mode)
{
    writeAndShow([mode](Lighting& model) { return model.chooseMode(mode); });
}

void LightingPage::speedSegmentClicked(int segment)
{
    writeAndShow([segment](Lighting& model) { return model.chooseSpeedSegment(segment); });
}

void LightingPage::colourClicked(int colour)
{
    // No colour dialog opens while another exchange runs.
    if (frame().exchange.busy())
        return;
    const RgbColour now = lighting().colour(colour);
    // The dialog starts at the stored colour; a cancelled dialog writes nothing.
    const std::optional<QColor> chosen = colourDialogs::ask(window(), QColor(now.red, now.green, now.blue));
    if (!chosen)
        return;
    // QColor's RGB components lie in 0..255, so the narrowing keeps each value.
    const RgbColour value{static_cast<std::uint8_t>(chosen->red()), static_cast<std::uint8_t>(chosen->green()),
                          static_cast<std::uint8_t>(chosen->blue())};
    writeAndShow([colour, value](Lighting& model) { return model.setColour(colour, value); });
}

// The modes the type offers and byte 42 enables are shown, the active one chosen; the others are hidden.
void LightingPage::showModes()
{
    const Lighting model = lighting();
    const LedType type = model.ledType();
    for (int mode = 0; mode < lighting::ModeCount; ++mode) {
        const ImagePair& pair = modes_[static_cast<std::size_t>(mode)];
        // Modes that are not offered are hidden and lose their text; the active one gets the
        // chosen picture RdS_E.
        const bool offered = model.isOffered(mode);
        pair.setVisible(offered);
        pair.setPicture(QLatin1String(mode == model.activeMode() ? "RdS_E" : "RdS_D"));
        pair.caption->setText(offered ? engineeringCaption(lighting::modeCaptionId(type, mode), captionLanguage_)
                                      : QString());
        // The new text may differ in length, so the caption is resized after each change.
        pair.caption->adjustSize();
    }
}

// The segment of the step delay lit as the layout's DPILED_Status says; no speed to choose while the LEDs
// are off (mode 0).
void LightingPage::showSpeed()
{
    const Lighting model = lighting();
    const int step = model.speedSegment();
    const int style = frame().layout.org().dpiLedStatus;
    for (int segment = 1; segment <= lighting::SpeedSegments; ++segment) {
        CaptionLabel* image = speed_[at(segment)];
        showSkinPicture(image, QLatin1String(barSegmentLit(segment, step, style) ? "Bar1_E" : "Bar1_D"));
        image->setEnabled(model.activeMode() != 0);
    }
}

void LightingPage::showColours()
{
    const Lighting model = lighting();
    for (int colour = 1; colour <= lighting::ColourCount; ++colour) {
        const RgbColour value = model.colour(colour);
        // Each swatch is repainted from the model on every refresh, not only the one that was
        // clicked.
        colours_[at(colour)].swatch->setColour(QColor(value.red, value.green, value.blue));
    }
}

} // namespace vkm
