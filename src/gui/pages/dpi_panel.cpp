/*
 * Shows and edits the DPI levels and the AIM step of the advanced page. The constructor builds one
 * row per level, up to dpi::MaxLevels. Each user action runs write() over a fresh DpiLevels on
 * target() and, when it succeeds, redraws only the widgets it touched from the image.
 * applyLayoutAndLanguage places and labels everything and redraws values in the new language,
 * while refresh redraws every row from the image. The AIM step is kept in
 * state().keyCodeSettings.aimDpiStep, which refreshAimStep and chooseAimStep update before the bar
 * shows it.
 */
#include "gui/pages/dpi_panel.h"

#include "editor/read_back.h"
#include "gui/colour_dialogs.h"
#include "gui/skin.h"
#include "settings/aim_step.h"
#include "settings/dpi_levels.h"

#include <QRadioButton>

namespace vkm {

namespace {
// The text has a %1 that is filled with the level number.
const QString LevelCaptionKey = QStringLiteral("Str830");
const QString AimCaptionKey = QStringLiteral("Str831");
const QString TitleKey = QStringLiteral("Str845");
const QPoint TitleOffset{20, 3}; // the header strip of the picture's DPI panel
constexpr int SwatchInset = 4;   // the swatch inside its frame picture

// Names the segments of one bar, stem_1 to stem_StepCount: Img_DPI3 gives Img_DPI3_1, Img_DPI3_2
// and so on.
QStringList segmentNames(const QString& stem)
{
    QStringList names;
    for (int step = 1; step <= dpi::StepCount; ++step)
        names << QStringLiteral("%1_%2").arg(stem).arg(step);
    return names;
}

} // namespace

DpiPanel::DpiPanel(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory)
    : SettingsPanel(page, frame, state, memory)
{
    title_ = new QLabel(page);
    title_->setObjectName(QStringLiteral("lbl_DPITitle"));
    for (int n = 1; n <= dpi::MaxLevels; ++n)
        createLevel(n);
    aimTitle_ = new QLabel(page);
    aimTitle_->setObjectName(QStringLiteral("lbl_AIMDPI"));
    aimBar_ = new StepRow(page, segmentNames(QStringLiteral("Img_AIMDPI")),
                          {QStringLiteral("Bar2_E"), QStringLiteral("Bar2_D")});
    connect(aimBar_, &StepRow::stepClicked, this, &DpiPanel::chooseAimStep);
    aimValue_ = new QLabel(page);
    aimValue_->setObjectName(QStringLiteral("lbl_AIMDPIValue"));
}

void DpiPanel::createLevel(int n)
{
    Level& level = levels_[std::size_t(n - 1)];
    QWidget* parent = page();
    level.label = new CaptionLabel(QStringLiteral("lbl_DPI%1").arg(n), parent);
    level.label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A label click turns the level on or off; a check click makes it the current level.
    connect(level.label, &CaptionLabel::clicked, this, [this, n] { toggleLevel(n); });
    level.check = new CaptionLabel(QStringLiteral("Img_DPI%1").arg(n), parent);
    showSkinPicture(level.check, QStringLiteral("CbS_D"));
    level.check->adjustSize();
    connect(level.check, &CaptionLabel::clicked, this, [this, n] { chooseCurrentLevel(n); });
    level.radio = new QRadioButton(parent);
    level.radio->setObjectName(QStringLiteral("rb_DPI%1").arg(n));
    level.radio->setAutoExclusive(false); // the rows decide; the page holds other radio buttons too
    level.radio->hide();                  // mirrors the check image for those who look for the current level by name
    level.bar = new StepRow(parent, segmentNames(QStringLiteral("Img_DPI%1").arg(n)),
                            {QStringLiteral("Bar2_E"), QStringLiteral("Bar2_D")});
    connect(level.bar, &StepRow::stepClicked, this, [this, n](int step) { chooseValue(n, step); });
    level.value = new QLabel(parent);
    level.value->setObjectName(QStringLiteral("lbl_DPI%1Value").arg(n));
    // The frame picture, the swatch inside it and a caption label share one rectangle. The caption
    // is raised above the other two, so a click on the colour reaches chooseColour.
    level.frame = new QLabel(parent);
    level.frame->setObjectName(QStringLiteral("Img_DPI%1Col").arg(n));
    showSkinPicture(level.frame, QStringLiteral("Col_F"));
    level.frame->adjustSize();
    level.swatch = new ColourSwatch(parent);
    level.swatch->setObjectName(QStringLiteral("cs_DPI%1Col").arg(n));
    level.colour = new CaptionLabel(QStringLiteral("lbl_DPI%1Col").arg(n), parent);
    connect(level.colour, &CaptionLabel::clicked, this, [this, n] { chooseColour(n); });
}

void DpiPanel::applyLayoutAndLanguage()
{
    const LayoutSection& section = frame().layout.section();
    const QPoint origin = section.position(QStringLiteral("P2"));
    const QString fontName = frame().fontName();
    // One font for every text of the panel, from Size_D, which defaults to 9.
    const QFont font = frame().layout.fontFor(fontName, section.integer(QStringLiteral("Size_D"), 9));
    // The bars run vertically only when DPI_Orientation is 0; a missing key gives 1.
    const bool vertical = section.integer(QStringLiteral("DPI_Orientation"), 1) == 0;
    title_->setFont(font);
    setTextColour(title_, section.color(QStringLiteral("Color_D_Selected"), {255, 255, 255}));
    title_->setText(frame().text(TitleKey));
    title_->adjustSize();
    title_->move(origin + TitleOffset);
    for (int n = 1; n <= dpi::MaxLevels; ++n) {
        const Level& level = levels_[std::size_t(n - 1)];
        const QString row = QStringLiteral("DPI%1").arg(n);
        level.label->setFont(font);
        level.label->setText(frame().text(LevelCaptionKey).arg(n));
        level.label->adjustSize();
        level.label->move(section.position(row));
        level.check->move(section.position(row + QStringLiteral("_Check")));
        // Each row's bar takes its own _Steps_D integer, default 2.
        level.bar->place(section.position(row + QStringLiteral("_Steps")),
                         section.integer(row + QStringLiteral("_Steps_D"), 2), vertical);
        level.value->setFont(font);
        level.value->move(section.position(row + QStringLiteral("_Value")));
        const QPoint colourAt = section.position(row + QStringLiteral("_Color"));
        level.frame->move(colourAt);
        // The swatch is inset 4 pixels on each side: a 30x20 frame at (100,50) gives a 22x12
        // swatch at (104,54).
        level.swatch->setGeometry(
            QRect(colourAt, level.frame->size()).adjusted(SwatchInset, SwatchInset, -SwatchInset, -SwatchInset));
        level.colour->setGeometry(QRect(colourAt, level.frame->size()));
        level.colour->raise();
    }
    aimTitle_->setFont(font);
    aimTitle_->setText(frame().text(AimCaptionKey));
    aimTitle_->adjustSize();
    aimTitle_->move(section.position(QStringLiteral("AIMDPI")));
    aimBar_->place(section.position(QStringLiteral("AIMDPI_Steps")),
                   section.integer(QStringLiteral("AIMDPI_Steps_D"), 2), vertical);
    aimValue_->setFont(font);
    aimValue_->move(section.position(QStringLiteral("AIMDPI_Value")));
    // The value texts are language texts, so they are redrawn here. The AIM bar keeps the step it
    // already shows rather than reading the image again.
    showLevels();
    for (int n = 1; n <= dpi::MaxLevels; ++n)
        showValue(n);
    showAimStep(aimBar_->shownStep());
}

void DpiPanel::refresh(int profile)
{
    const DpiLevels dpi(target());
    showLevels();
    for (int n = 1; n <= dpi::MaxLevels; ++n) {
        showValue(n);
        showColour(n);
    }
    // A current level above dpi::MaxLevels leaves the check pictures as they were.
    if (dpi.currentLevel() <= dpi::MaxLevels)
        showCurrent(dpi.currentLevel());
    refreshAimStep(profile);
}

void DpiPanel::refreshAimStep(int profile)
{
    KeyCodeSettings& settings = state().keyCodeSettings;
    // The step shown is stored in the settings first, so later reads of aimDpiStep agree with the
    // bar.
    settings.aimDpiStep = AimStep(target(), settings).shownStep(profile);
    showAimStep(settings.aimDpiStep);
}

void DpiPanel::showReportedLevel(int level)
{
    // The mouse reports 0-based levels; only 0..MaxLevels-1 are shown, as rows 1..MaxLevels.
    if (level < 0 || level >= dpi::MaxLevels)
        return;
    showCurrent(level + 1);
}

void DpiPanel::toggleLevel(int n)
{
    // shown stays 0 when the lambda did not run or the change reports no level; then nothing is
    // redrawn.
    int shown = 0;
    write([&] {
        const DpiLevelCountChange change = DpiLevels(target()).toggleLevel(n);
        shown = change.shownCurrentLevel;
        return change.result;
    });
    if (shown == 0)
        return;
    showLevels();
    showCurrent(shown);
}

void DpiPanel::chooseCurrentLevel(int n)
{
    // The check is redrawn from the level the image holds after the write, which need not be n.
    if (write([&] { return DpiLevels(target()).setCurrentLevel(n); }))
        showCurrent(DpiLevels(target()).currentLevel());
}

void DpiPanel::chooseValue(int n, int step)
{
    // Bar steps are 1-based and stored indices 0-based: step 3 stores index 2, and showValue adds
    // the 1 back.
    if (write([&] { return DpiLevels(target()).setValueIndex(n, step - 1); }))
        showValue(n);
}

void DpiPanel::chooseColour(int n)
{
    const RgbColour now = DpiLevels(target()).colour(n);
    // The dialog starts at the stored colour; a cancelled dialog writes nothing.
    const std::optional<QColor> chosen = colourDialogs::ask(page()->window(), QColor(now.red, now.green, now.blue));
    if (!chosen)
        return;
    const RgbColour colour{std::uint8_t(chosen->red()), std::uint8_t(chosen->green()), std::uint8_t(chosen->blue())};
    if (write([&] { return DpiLevels(target()).setColour(n, colour); }))
        showColour(n);
}

void DpiPanel::chooseAimStep(int step)
{
    KeyCodeSettings& settings = state().keyCodeSettings;
    write([&] {
        const WriteResult result = AimStep(target(), settings).choose(step);
        // The key code texts are rebuilt only when the choice took effect.
        if (result.done())
            rebuildKeyCodeTexts(state());
        return result;
    });
    // Runs whatever the outcome, showing the step choose left in aimDpiStep.
    showAimStep(settings.aimDpiStep);
}

void DpiPanel::showLevels()
{
    const LayoutSection& section = frame().layout.section();
    const RgbColor on = section.color(QStringLiteral("Color_D_Selected"), {255, 255, 255});
    const RgbColor off = section.color(QStringLiteral("Color_D_notSelected"), {112, 112, 112});
    const DpiLevels dpi(target());
    for (int n = 1; n <= dpi::MaxLevels; ++n) {
        const Level& level = levels_[std::size_t(n - 1)];
        const bool enabled = dpi.isEnabled(n);
        setTextColour(level.label, enabled ? on : off);
        setTextColour(level.value, enabled ? on : off);
        // A level that is off loses its check, bar and colour clicks. Its label stays enabled so
        // that the level can be turned back on.
        level.check->setEnabled(enabled);
        level.bar->setEnabled(enabled);
        level.colour->setEnabled(enabled);
    }
    setTextColour(aimTitle_, on);
    setTextColour(aimValue_, on);
}

void DpiPanel::showCurrent(int n)
{
    for (int k = 1; k <= dpi::MaxLevels; ++k) {
        const Level& level = levels_[std::size_t(k - 1)];
        showSkinPicture(level.check, QLatin1String(k == n ? "CbS_E" : "CbS_D"));
        level.radio->setChecked(k == n);
    }
}

void DpiPanel::showValue(int n)
{
    const Level& level = levels_[std::size_t(n - 1)];
    const int index = DpiLevels(target()).valueIndex(n);
    // A level without a value lights no segment and shows no text.
    if (index == dpi::NoLevel) {
        level.bar->show(0, dpiLedStatus()); // no segment lit
        level.value->clear();
        return;
    }
    // Index 0 lights one segment and shows step 1's text.
    level.bar->show(index + 1, dpiLedStatus());
    level.value->setText(stepText(index + 1));
    level.value->adjustSize();
}

void DpiPanel::showColour(int n)
{
    const RgbColour colour = DpiLevels(target()).colour(n);
    levels_[std::size_t(n - 1)].swatch->setColour(QColor(colour.red, colour.green, colour.blue));
}

void DpiPanel::showAimStep(int step)
{
    // Step 0 lights no segment; stepText then reads Str299.
    aimBar_->show(step, dpiLedStatus());
    aimValue_->setText(stepText(step));
    aimValue_->adjustSize();
}

QString DpiPanel::stepText(int step) const
{
    // Step n reads Str(299 + n): step 1 is Str300 and step 12 is Str311.
    return frame().text(QStringLiteral("Str%1").arg(299 + step));
}

} // namespace vkm
