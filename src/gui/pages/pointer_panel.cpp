/*
 * Edits the desktop pointer settings on the settings page: three step bars (speed, double-click
 * time, wheel lines) and two check toggles (acceleration, one screen per notch). Each click
 * changes settings_; changed then redraws, writes the values to store_, applies them to the
 * editor's own Qt application and tries X11 and GNOME, and lists in the hint what the desktop did
 * not take. refresh reads the stored values back, and show draws the bars and checks from
 * settings_. Layout is computed from the layout section's anchors plus the fixed offsets below.
 */
#include "gui/pages/pointer_panel.h"

#include "gui/side_caption.h"
#include "gui/skin.h"
#include "platform/desktop_pointer.h"

#include <QApplication>
#include <QCheckBox>

namespace vkm {

namespace {
const QString PointerTitleKey = QStringLiteral("Str846");
const QString SpeedKey = QStringLiteral("Str840");
const QString AccelerationKey = QStringLiteral("Str841");
const QString DoubleClickKey = QStringLiteral("Str842");
const QString WheelKey = QStringLiteral("Str843");
const QString OneScreenKey = QStringLiteral("Str844");
const QString NotAppliedKey = QStringLiteral("Str847");
const QPoint PointerTitleOffset{20, 3}; // the header strip of the picture's pointer panel
constexpr int PanelLeft = 482;          // the pointer panel within the page picture
constexpr int PointerTitleRise = 17;    // a bar's title above its segments
const QPoint NumberOffset{4, 20};       // a segment's number label
constexpr int PanelWidth = 318;         // the pointer panel's box, and the report-rate box under it
constexpr int PictureHeight = 374;      // the page picture
constexpr int HintBelowRadios = 24;     // the hint's place in the report-rate box, under its choices
constexpr int HintMargin = 8;           // between the hint and the box's right and bottom borders
constexpr int QtOneScreenLines = 20;    // the editor's own lines for one screen per notch
} // namespace

PointerPanel::PointerPanel(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory)
    : SettingsPanel(page, frame, state, memory)
{
    title_ = new QLabel(page);
    title_->setObjectName(QStringLiteral("lbl_PointerTitle"));
    hint_ = new QLabel(page);
    hint_->setObjectName(QStringLiteral("lbl_PointerHint"));
    speed_ = createBar(QStringLiteral("Spd"));
    doubleClick_ = createBar(QStringLiteral("DbSpd"));
    wheel_ = createBar(QStringLiteral("ScrSpd"));
    acceleration_ = createToggle(QStringLiteral("IsControl"));
    oneScreen_ = createToggle(QStringLiteral("IsScreen"));
    // The choose calls return false when the step changes nothing, and then nothing is written or
    // applied.
    connect(speed_.row, &StepRow::stepClicked, this, [this](int step) {
        if (settings_.chooseSpeed(step))
            changed();
    });
    connect(doubleClick_.row, &StepRow::stepClicked, this, [this](int step) {
        if (settings_.chooseDoubleClick(step))
            changed();
    });
    connect(wheel_.row, &StepRow::stepClicked, this, [this](int step) {
        if (settings_.chooseWheel(step))
            changed();
    });
    // A toggle always flips, so every click counts as a change.
    connect(acceleration_.caption, &CaptionLabel::clicked, this, [this] {
        settings_.toggleAcceleration();
        changed();
    });
    connect(oneScreen_.caption, &CaptionLabel::clicked, this, [this] {
        settings_.toggleOneScreen();
        changed();
    });
}

PointerPanel::Bar PointerPanel::createBar(const QString& stem)
{
    Bar bar;
    bar.title = new QLabel(page());
    bar.title->setObjectName(QStringLiteral("lbl_%1").arg(stem));
    QStringList names;
    // Steps run from 1 to StepCount, and each has its image name Img_<stem><n> and its number
    // label lbl_<stem><n>; the label for step n is stored at index n - 1.
    for (int step = 1; step <= pointer::StepCount; ++step) {
        names << QStringLiteral("Img_%1%2").arg(stem).arg(step);
        QLabel*& number = bar.numbers[std::size_t(step - 1)];
        number = new QLabel(QString::number(step), page());
        number->setObjectName(QStringLiteral("lbl_%1%2").arg(stem).arg(step));
    }
    bar.row = new StepRow(page(), names, {QStringLiteral("Bar1_E"), QStringLiteral("Bar1_D")});
    return bar;
}

PointerPanel::Toggle PointerPanel::createToggle(const QString& stem)
{
    Toggle toggle;
    toggle.image = new QLabel(page());
    toggle.image->setObjectName(QStringLiteral("Img_%1").arg(stem));
    // The check image starts unchecked, and show swaps it once the settings are known.
    showSkinPicture(toggle.image, QStringLiteral("CbS_D"));
    toggle.image->adjustSize();
    toggle.caption = new CaptionLabel(QStringLiteral("lbl_%1").arg(stem), page());
    toggle.caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    toggle.box = new QCheckBox(page());
    toggle.box->setObjectName(QStringLiteral("cb_%1").arg(stem));
    toggle.box->hide(); // mirrors the check image
    return toggle;
}

void PointerPanel::applyLayoutAndLanguage()
{
    const LayoutSection& section = frame().layout.section();
    // The font size falls back to 9 and the text colour to white when the layout section does not
    // give them.
    const QFont font = frame().layout.fontFor(frame().fontName(), section.integer(QStringLiteral("Size_D"), 9));
    const RgbColor text = section.color(QStringLiteral("Color_D_Selected"), {255, 255, 255});
    title_->setFont(font);
    setTextColour(title_, text);
    title_->setText(frame().text(PointerTitleKey));
    title_->adjustSize();
    // The title sits in the pointer panel's header strip: the P2 picture's position, moved right
    // by PanelLeft, plus the strip offset.
    title_->move(section.position(QStringLiteral("P2")) + QPoint(PanelLeft, 0) + PointerTitleOffset);
    placeBar(speed_, section.position(QStringLiteral("Spd")), font, text, frame().text(SpeedKey));
    placeBar(doubleClick_, section.position(QStringLiteral("DbSpd")), font, text, frame().text(DoubleClickKey));
    placeBar(wheel_, section.position(QStringLiteral("ScrSpd")), font, text, frame().text(WheelKey));
    placeToggle(acceleration_, section.position(QStringLiteral("IsControl")), font, text,
                frame().text(AccelerationKey));
    const QPoint screenAt = section.position(QStringLiteral("IsScreen"));
    placeToggle(oneScreen_, screenAt, font, text, frame().text(OneScreenKey));
    hint_->setFont(font);
    setTextColour(hint_, {200, 200, 200});
    // The only free room in the column is the report-rate box's lower part; the hint wraps to fit it.
    const QPoint picture = section.position(QStringLiteral("P2"));
    const int hintTop = section.position(QStringLiteral("Rep1")).y() + HintBelowRadios;
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The hint fills from the IsScreen column to the panel's right border less the margin, and
    // from below the report-rate choices to the picture's bottom less the margin. With P2 at
    // (0,0), IsScreen at x 500 and Rep1 at y 200, hintTop is 224 and the box is 482 + 318 - 8 -
    // 500 = 292 wide and 374 - 8 - 224 = 142 high.
    hint_->setGeometry(screenAt.x(), hintTop, picture.x() + PanelLeft + PanelWidth - HintMargin - screenAt.x(),
                       picture.y() + PictureHeight - HintMargin - hintTop);
    // The bars and checks are redrawn after every relayout.
    show();
}

void PointerPanel::placeBar(const Bar& bar, QPoint at, const QFont& font, const RgbColor& text, const QString& title)
{
    // The row is placed first, because the number labels take their positions from its segments.
    bar.row->place(at, 0);
    bar.title->setFont(font);
    setTextColour(bar.title, text);
    bar.title->setText(title);
    bar.title->adjustSize();
    bar.title->move(at.x(), at.y() - PointerTitleRise);
    QFont small = font;
    // Numbers use a font two points smaller but never below 6: size 9 gives 7, and size 7 gives 6.
    small.setPointSize(std::max(6, font.pointSize() - 2));
    for (int step = 1; step <= pointer::StepCount; ++step) {
        QLabel* number = bar.numbers[std::size_t(step - 1)];
        number->setFont(small);
        setTextColour(number, text);
        number->adjustSize();
        number->move(bar.row->segment(step)->pos() + NumberOffset);
    }
}

void PointerPanel::placeToggle(const Toggle& toggle, QPoint at, const QFont& font, const RgbColor& textColour,
                               const QString& text)
{
    toggle.image->move(at);
    toggle.caption->setFont(font);
    setTextColour(toggle.caption, textColour);
    setCaptionBesidePicture(toggle.caption, toggle.image->width(), text);
    // The caption is centred vertically on the check image; a caption taller than the image rises
    // above it.
    toggle.caption->move(at.x(), at.y() + (toggle.image->height() - toggle.caption->height()) / 2);
    toggle.caption->raise();
}

void PointerPanel::refresh()
{
    // When no stored values can be read, the settings in memory stay as they are and are still
    // applied.
    if (const std::optional<PointerValues> stored = store_.read())
        settings_.read(*stored);
    show();
    QApplication::setDoubleClickInterval(settings_.doubleClickTime());
    // With one screen per notch, the editor scrolls QtOneScreenLines lines per notch instead of
    // the chosen wheel lines.
    QApplication::setWheelScrollLines(settings_.oneScreenPerNotch() ? QtOneScreenLines : settings_.wheelLines());
}

void PointerPanel::changed()
{
    show();
    // A failed write is reported, but the settings are still applied to the editor and the
    // desktop.
    if (const Result<> written = store_.write(settings_.values()); !written)
        emit resultReady(WriteResult::failed(written.message()));
    // The editor itself always follows; the desktop where it offers a way.
    QApplication::setDoubleClickInterval(settings_.doubleClickTime());
    QApplication::setWheelScrollLines(settings_.oneScreenPerNotch() ? QtOneScreenLines : settings_.wheelLines());
    DesktopPointerReach reach = applyToX11(settings_);
    // The reach flags are combined, so a setting counts as applied when either X11 or GNOME took
    // it.
    reach |= applyToGnome(settings_);
    QStringList missed;
    if (!reach.speed)
        missed << frame().text(SpeedKey);
    if (!reach.acceleration)
        missed << frame().text(AccelerationKey);
    if (!reach.doubleClick)
        missed << frame().text(DoubleClickKey);
    missed << frame().text(WheelKey); // no desktop here takes wheel lines from a program
    // The not-applied text gets the missed settings' names joined by commas; the wheel name is
    // always among them.
    hint_->setText(frame().text(NotAppliedKey).arg(missed.join(QStringLiteral(", "))));
}

void PointerPanel::show()
{
    // The same DPI LED status goes to all three bars.
    const int status = dpiLedStatus();
    speed_.row->show(settings_.speedStep(), status);
    doubleClick_.row->show(settings_.doubleClickStep(), status);
    wheel_.row->show(settings_.wheelStep(), status);
    // The wheel bar and its numbers take no clicks while one screen per notch is on, because the
    // wheel lines are not used then.
    wheel_.row->setEnabled(!settings_.oneScreenPerNotch());
    for (QLabel* number : wheel_.numbers)
        number->setEnabled(!settings_.oneScreenPerNotch());
    for (const auto& [toggle, on] :
         {std::pair{&acceleration_, settings_.acceleration()}, std::pair{&oneScreen_, settings_.oneScreenPerNotch()}}) {
        // On shows CbS_E and off shows CbS_D, and the hidden check box is set to match.
        showSkinPicture(toggle->image, QLatin1String(on ? "CbS_E" : "CbS_D"));
        toggle->box->setChecked(on);
    }
}

} // namespace vkm
