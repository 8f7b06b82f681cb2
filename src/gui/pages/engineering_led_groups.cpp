/*
 * Builds the Operator tab's lighting groups and keeps them current: an active-mode list, one tick
 * box per mode, and ten rows of red, green and blue fields, each row with a swatch. Every read
 * goes through a Lighting built over target() at the time of use, so refresh() and the show
 * helpers display the model as it is now. User edits are written through write() unless
 * state().writeSuppressed is set. After a tick or a colour edit, the affected controls are redrawn
 * from the model.
 */
#include "gui/pages/engineering_led_groups.h"

#include "gui/pages/engineering_controls.h"
#include "shell/engineering_captions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace vkm {

namespace ec = engineering_controls;

namespace {
constexpr int SettingCaption = 14;
constexpr int ActiveModeCaption = 15;
constexpr int ModeSelectCaption = 33;
constexpr int LedColourGroupCaption = 58;
constexpr int FirstColourFieldCaption = 59; // 59..88: red, green, blue of colours 1..10
constexpr int LedColourLimit = 255;
constexpr int SwatchSize = 14;
const QString NotOffered = QStringLiteral("------");
constexpr std::array<char, 3> LedComponents{'R', 'G', 'B'};
constexpr int ModeColumns = 3;
} // namespace

EngineeringLedGroups::EngineeringLedGroups(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory,
                                           int captionLanguage)
    : SettingsPanel(page, frame, state, memory), captionLanguage_(captionLanguage)
{
}

QString EngineeringLedGroups::caption(int id) const
{
    return engineeringCaption(id, captionLanguage_);
}

QWidget* EngineeringLedGroups::createModeGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbLEDMode"), caption(SettingCaption));
    auto* form = new QFormLayout(box);
    activeMode_ = ec::selector(box, QStringLiteral("cb_BreMode"), {});
    form->addRow(ec::label(box, QStringLiteral("lbl_BreMode"), caption(ActiveModeCaption)), activeMode_);
    // activated: the user's choice only, never the refresh's own.
    connect(activeMode_, &QComboBox::activated, this, &EngineeringLedGroups::modeChosen);
    return box;
}

QWidget* EngineeringLedGroups::createModeSelectGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbBreathModeEn"), caption(ModeSelectCaption));
    auto* grid = new QGridLayout(box);
    for (int mode = 0; mode < lighting::ModeCount; ++mode) {
        auto* check = new QCheckBox(box);
        check->setObjectName(QStringLiteral("cb_Mode%1").arg(mode));
        // Three boxes per row: mode 4 goes to row 1, column 1.
        grid->addWidget(check, mode / ModeColumns, mode % ModeColumns);
        modes_[std::size_t(mode)] = check;
        connect(check, &QCheckBox::clicked, this, [this, mode](bool ticked) { modeTicked(mode, ticked); });
    }
    return box;
}

QWidget* EngineeringLedGroups::createColourGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbLEDColor"), caption(LedColourGroupCaption));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    for (int colour = 1; colour <= lighting::ColourCount; ++colour) {
        const int row = colour - 1;
        for (int component = 0; component < 3; ++component) {
            // Names run from edt_Col1R to edt_Col10B. Labels and fields alternate, so component c
            // takes columns 2c and 2c+1, and the swatch takes column 6.
            const QString suffix = QStringLiteral("Col%1%2").arg(colour).arg(QLatin1Char(LedComponents[component]));
            QLineEdit* field = ec::field(box, QStringLiteral("edt_") + suffix, EngineeringField::Kind::Decimal, 3);
            field->setMaximumWidth(44);
            // The caption id steps by three for each colour row: the green label of colour 2 is 59
            // + 3 + 1 = 63.
            grid->addWidget(
                ec::label(box, QStringLiteral("lbl_") + suffix, caption(FirstColourFieldCaption + 3 * row + component)),
                row, 2 * component);
            grid->addWidget(field, row, 2 * component + 1);
            colours_[std::size_t(row)][std::size_t(component)] = field;
            connect(field, &QLineEdit::textEdited, this,
                    [this, colour, component] { colourEdited(colour, component); });
        }
        auto* swatch = new ColourSwatch(box, ColourSwatch::Edge::Grey);
        swatch->setObjectName(QStringLiteral("cs_EngineeringCol%1").arg(colour));
        swatch->setFixedSize(SwatchSize, SwatchSize);
        grid->addWidget(swatch, row, 6);
        swatches_[std::size_t(row)] = swatch;
    }
    return box;
}

void EngineeringLedGroups::refresh()
{
    showModes();
    for (int colour = 1; colour <= lighting::ColourCount; ++colour) {
        // setText() does not emit textEdited, so filling the fields here triggers no
        // colourEdited() writes.
        const RgbColour value = lighting().colour(colour);
        const std::array<int, 3> components{value.red, value.green, value.blue};
        for (std::size_t component = 0; component < 3; ++component)
            colours_[std::size_t(colour - 1)][component]->setText(decimalFieldText(components[component]));
        showColour(colour);
    }
}

// The list holds the type's modes in order: the name of each offered one, "------" for an unticked one.
void EngineeringLedGroups::showModes()
{
    const Lighting model = lighting();
    const LedType type = model.ledType();
    // The list emits no signal while it is cleared and refilled.
    const QSignalBlocker quiet(activeMode_);
    activeMode_->clear();
    int selected = -1;
    for (const int mode : lighting::modesOf(type)) {
        // The active mode's position in modesOf(type) becomes the selected row. If the active mode
        // is not in that list, selected stays -1 and the list shows no choice. modeChosen() relies
        // on this row order to map an item back to a mode.
        if (mode == model.activeMode())
            selected = activeMode_->count();
        activeMode_->addItem(model.isOffered(mode) ? caption(lighting::modeCaptionId(type, mode)) : NotOffered);
    }
    activeMode_->setCurrentIndex(selected);
    // Boxes for modes the LED type lacks are hidden and have no caption, but their ticks still
    // follow isOffered().
    for (int mode = 0; mode < lighting::ModeCount; ++mode) {
        QCheckBox* check = modes_[std::size_t(mode)];
        const bool exists = lighting::typeOffers(type, mode);
        check->setVisible(exists);
        check->setText(exists ? caption(lighting::modeCaptionId(type, mode)) : QString());
        check->setChecked(model.isOffered(mode));
    }
}

void EngineeringLedGroups::showColour(int colour)
{
    const RgbColour value = lighting().colour(colour);
    swatches_[std::size_t(colour - 1)]->setColour(QColor(value.red, value.green, value.blue));
}

void EngineeringLedGroups::modeChosen(int item)
{
    // Picking an unoffered entry, or any pick while writes are suppressed, redraws the list from
    // the model and writes nothing.
    if (activeMode_->itemText(item) == NotOffered || state().writeSuppressed) {
        showModes();
        return;
    }
    const int mode = lighting::modesOf(lighting().ledType())[std::size_t(item)];
    write([this, mode] { return lighting().chooseMode(mode); });
}

void EngineeringLedGroups::modeTicked(int mode, bool ticked)
{
    if (!state().writeSuppressed)
        write([this, mode, ticked] { return lighting().setModeOffered(mode, ticked); });
    // The boxes are redrawn in every case, so while writes are suppressed a clicked box springs
    // back to the model's tick.
    showModes();
}

void EngineeringLedGroups::colourEdited(int colour, int component)
{
    QLineEdit* field = colours_[std::size_t(colour - 1)][std::size_t(component)];
    // Typing 300 stores 255 and rewrites the field to 255; a value of 200 is kept as typed.
    const int value = std::min(field->text().toInt(), LedColourLimit); // an empty field is 0
    if (field->text().toInt() > LedColourLimit)
        field->setText(QString::number(LedColourLimit));
    if (state().writeSuppressed)
        return;
    // The other two components are taken from the model, so only the edited one changes.
    RgbColour next = lighting().colour(colour);
    std::array<std::uint8_t*, 3> parts{&next.red, &next.green, &next.blue};
    *parts[std::size_t(component)] = std::uint8_t(value);
    write([this, colour, next] { return lighting().setColour(colour, next); });
    // The swatch is redrawn from the model after the write, so it shows the colour that was
    // stored.
    showColour(colour);
}

} // namespace vkm
