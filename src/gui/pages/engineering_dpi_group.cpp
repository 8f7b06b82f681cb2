/*
 * Builds the engineering page's DPI level selectors, AIM step selector and per-level RGB colour
 * fields, and writes each user change through a fresh DpiLevels or AimStep model over the target.
 * Selector numbers are 1-based, so an item index is the level or step minus one. refresh() sets
 * every control from the model. The count and current-level handlers call refresh() after writing,
 * so that the selectors show the stored result and which level values are enabled. Both create
 * functions must run before refresh().
 */
#include "gui/pages/engineering_dpi_group.h"

#include "editor/read_back.h"
#include "gui/pages/engineering_controls.h"
#include "settings/aim_step.h"
#include "shell/engineering_captions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace vkm {

namespace ec = engineering_controls;

namespace {
constexpr int LevelGroupCaption = 34;
constexpr int CountCaption = 35;
constexpr int CurrentCaption = 36;
constexpr int FirstLevelCaption = 37; // 37..44: the eight levels
constexpr int ColourGroupCaption = 89;
constexpr int AimCaption = 108;
constexpr int ColourLimit = 255;
constexpr std::array<char, 3> Components{'R', 'G', 'B'};
constexpr int ColourFieldWidth = 40;

// Returns the strings "1" to "count"; for example, numbers(3) gives "1", "2", "3".
QStringList numbers(int count)
{
    QStringList items;
    for (int n = 1; n <= count; ++n)
        items << QString::number(n);
    return items;
}
} // namespace

EngineeringDpiGroup::EngineeringDpiGroup(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory,
                                         int captionLanguage)
    : SettingsPanel(page, frame, state, memory), captionLanguage_(captionLanguage)
{
}

QWidget* EngineeringDpiGroup::createLevelGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbCPI"), engineeringCaption(LevelGroupCaption, captionLanguage_));
    auto* grid = new QGridLayout(box);
    // Both selectors list 1..MaxLevels, so item i means i+1 levels or level i+1.
    count_ = ec::selector(box, QStringLiteral("cb_CPISteps"), numbers(dpi::MaxLevels));
    current_ = ec::selector(box, QStringLiteral("cb_CurrentCPI"), numbers(dpi::MaxLevels));
    grid->addWidget(ec::label(box, QStringLiteral("lbl_CPISteps"), engineeringCaption(CountCaption, captionLanguage_)),
                    0, 0);
    grid->addWidget(count_, 0, 1);
    grid->addWidget(
        ec::label(box, QStringLiteral("lbl_CurrentCPI"), engineeringCaption(CurrentCaption, captionLanguage_)), 1, 0);
    grid->addWidget(current_, 1, 1);
    QStringList values;
    // The value selectors list dpi::Values in order, so an item index is the value index that the
    // model stores.
    for (const int value : dpi::Values)
        values << QString::number(value);
    for (int level = 1; level <= dpi::MaxLevels; ++level) {
        QComboBox* value = ec::selector(box, QStringLiteral("cb_CPI%1").arg(level), values);
        values_[std::size_t(level - 1)] = value;
        grid->addWidget(ec::label(box, QStringLiteral("lbl_CPI%1").arg(level),
                                  engineeringCaption(FirstLevelCaption + level - 1, captionLanguage_)),
                        level + 1, 0);
        grid->addWidget(value, level + 1, 1);
        connect(value, &QComboBox::activated, this, [this, level](int index) {
            if (!state().writeSuppressed)
                write([this, level, index] { return levels().setValueIndex(level, index); });
        });
    }
    aim_ = ec::selector(box, QStringLiteral("cb_AIM"), values);
    grid->addWidget(ec::label(box, QStringLiteral("lbl_AIM"), engineeringCaption(AimCaption, captionLanguage_)),
                    dpi::MaxLevels + 2, 0);
    grid->addWidget(aim_, dpi::MaxLevels + 2, 1);
    connect(aim_, &QComboBox::activated, this, &EngineeringDpiGroup::aimStepChosen);
    connect(count_, &QComboBox::activated, this, [this](int item) {
        if (!state().writeSuppressed)
            write([this, item] { return levels().setLevelCount(item + 1).result; });
        // refresh() runs even when the write was suppressed or refused, which puts the selector
        // back to the stored count.
        refresh();
    });
    connect(current_, &QComboBox::activated, this, [this](int item) {
        if (!state().writeSuppressed)
            write([this, item] { return levels().setCurrentLevel(item + 1); });
        refresh();
    });
    return box;
}

QWidget* EngineeringDpiGroup::createColourGroup(QWidget* tab)
{
    QGroupBox* box =
        ec::group(tab, QStringLiteral("gbCPIColor"), engineeringCaption(ColourGroupCaption, captionLanguage_));
    auto* grid = new QGridLayout(box);
    for (int level = 1; level <= dpi::MaxLevels; ++level) {
        // Level n takes row n-1, with its R, G and B fields in columns 1 to 3.
        grid->addWidget(ec::label(box, QStringLiteral("lbl_CPI%1Color").arg(level), QString::number(level)), level - 1,
                        0);
        for (int component = 0; component < 3; ++component) {
            QLineEdit* field = ec::field(
                box, QStringLiteral("edt_CPI%1%2").arg(level).arg(QLatin1Char(Components[std::size_t(component)])),
                EngineeringField::Kind::Decimal, 3);
            field->setMaximumWidth(ColourFieldWidth);
            colours_[std::size_t(level - 1)][std::size_t(component)] = field;
            grid->addWidget(field, level - 1, component + 1);
            connect(field, &QLineEdit::textEdited, this, [this, level, component] { colourEdited(level, component); });
        }
    }
    return box;
}

void EngineeringDpiGroup::refresh()
{
    const DpiLevels model = levels();
    aim_->setCurrentIndex(shownAimStep(state().copies, currentProfile()) - 1);
    count_->setCurrentIndex(model.levelCount() - 1);
    // A stored current level outside 1..MaxLevels is shown as the nearest end of that range.
    current_->setCurrentIndex(std::clamp(model.currentLevel(), 1, dpi::MaxLevels) - 1);
    for (int level = 1; level <= dpi::MaxLevels; ++level) {
        QComboBox* value = values_[std::size_t(level - 1)];
        const int index = model.valueIndex(level);
        // A value index past the step table leaves the selector blank.
        value->setCurrentIndex(index < dpi::StepCount ? index : -1);
        value->setEnabled(model.isEnabled(level));
        const RgbColour colour = model.colour(level);
        const std::array<int, 3> parts{colour.red, colour.green, colour.blue};
        for (std::size_t component = 0; component < parts.size(); ++component)
            colours_[std::size_t(level - 1)][component]->setText(decimalFieldText(parts[component]));
    }
}

// Every AIM key of the three profiles takes the step; with none the choice is refused (Str105).
void EngineeringDpiGroup::aimStepChosen(int item)
{
    AppState& state = this->state();
    if (state.writeSuppressed)
        return;
    write([&] {
        // Item i means step i+1.
        const WriteResult result = AimStep(target(), state.keyCodeSettings).choose(item + 1);
        if (result.done())
            rebuildKeyCodeTexts(state);
        return result;
    });
    // Resetting from the stored image shows the step that actually took effect, so a refused
    // choice puts the selector back.
    aim_->setCurrentIndex(AimStep(target(), state.keyCodeSettings).shownStep(currentProfile()) - 1);
}

int EngineeringDpiGroup::currentProfile() const
{
    // Takes the low four bits of the first user byte. A value of 3 to 15 falls back to profile 0;
    // for example, 0x12 gives 2 and 0x0F gives 0.
    const int profile = state().copies.user[0] & 0x0F;
    return profile <= 2 ? profile : 0;
}

void EngineeringDpiGroup::colourEdited(int level, int component)
{
    QLineEdit* field = colours_[std::size_t(level - 1)][std::size_t(component)];
    const int value = field->text().toInt(); // an empty field is 0
    // For example, typing "300" makes the field show "255".
    if (value > ColourLimit)
        field->setText(QString::number(ColourLimit));
    if (!state().writeSuppressed)
        write([this, level, component, value] { return levels().setColourComponent(level, component, value); });
}

} // namespace vkm
