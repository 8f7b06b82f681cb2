/*
 * Builds the engineering page's Operator tab and keeps it in step with the mouse image behind
 * target(). The tab's own groups are USB identity, report rate with sensor rotation, test boxes,
 * fire keys and three key grids. They sit beside groups made by five sub-panels that share the
 * same page, frame, state and memory, and the sub-panels' resultReady and codesChanged signals are
 * re-emitted as this tab's own. refresh() refreshes the sub-panels first and then this tab's
 * controls. Each edit is written through write() unless state().writeSuppressed is set.
 */
#include "gui/pages/engineering_operator_tab.h"

#include "editor/key_name_sources.h"
#include "editor/read_back.h"
#include "gui/pages/engineering_combo_group.h"
#include "gui/pages/engineering_controls.h"
#include "gui/pages/engineering_dpi_group.h"
#include "gui/pages/engineering_led_groups.h"
#include "gui/pages/engineering_profile_group.h"
#include "settings/device_options.h"
#include "settings/fire_keys.h"
#include "settings/report_rate.h"
#include "shell/engineering_captions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vkm {

namespace ec = engineering_controls;

namespace {
constexpr int UsbGroupCaption = 52;
constexpr int VidCaption = 53;
constexpr int PidCaption = 55;
constexpr int UsbTextCaption = 57;
constexpr int VendorIdCaption = 128;
constexpr int ProductIdCaption = 129;
constexpr int ReportRateCaption = 126;
constexpr int RotationCaption = 127;
constexpr int FireGroupCaption = 45;
constexpr int FireRowCaption = 46; // 46..48: the rows of fire keys 1..3
constexpr int FireCountColumnCaption = 49;
constexpr int FireTimeColumnCaption = 50;
constexpr int ContinueCaption = 51;
constexpr int FirstGridCaption = 131; // 131..133: "Office Mode", "Gaming Mode", "Profile 3"
constexpr int TestGroupCaption = 135;
constexpr int ProfileTestCaption = 136;
constexpr int GridColumns = 4;
constexpr int FirstRgbOnlyKey = 9;  // keys 10..12, 0-based
constexpr int DpiColumnWidth = 170; // a DPI value of four digits stays readable

QStringList rateItems()
{
    QStringList items;
    // There is one item per entry of report_rate::Hertz, so the list index is the choice index
    // passed to and read from ReportRate.
    for (const int hertz : report_rate::Hertz)
        items << QStringLiteral("%1Hz").arg(hertz);
    return items;
}

QStringList optionItems(const DeviceOption& option)
{
    QStringList items;
    for (const DeviceOption::Item& item : option.items)
        items << QString::fromUtf8(item.text);
    return items;
}

const DeviceOption& rotationOption()
{
    // The pointer is dereferenced directly, so an option named cb_SensorRotation must exist.
    return *findDeviceOption(QStringLiteral("cb_SensorRotation"));
}
} // namespace

EngineeringOperatorTab::EngineeringOperatorTab(QWidget* page, QWidget* tab, PageFrame& frame, AppState& state,
                                               MemoryCommands& memory, int captionLanguage)
    : SettingsPanel(page, frame, state, memory), captionLanguage_(captionLanguage),
      fields_(new EngineeringFieldEdits(page, frame, state, memory)),
      dpi_(new EngineeringDpiGroup(page, frame, state, memory, captionLanguage)),
      led_(new EngineeringLedGroups(page, frame, state, memory, captionLanguage)),
      combo_(new EngineeringComboGroup(page, frame, state, memory, captionLanguage)),
      profiles_(new EngineeringProfileGroup(page, frame, state, memory, captionLanguage))
{
    // Every sub-panel's write result leaves through this tab's resultReady, and the combo and
    // profile groups' codesChanged is re-emitted below.
    for (SettingsPanel* panel : std::initializer_list<SettingsPanel*>{fields_, dpi_, led_, combo_, profiles_})
        connect(panel, &SettingsPanel::resultReady, this, &SettingsPanel::resultReady);
    connect(combo_, &EngineeringComboGroup::codesChanged, this, &EngineeringOperatorTab::codesChanged);
    connect(profiles_, &EngineeringProfileGroup::codesChanged, this, &EngineeringOperatorTab::codesChanged);
    // Column 0 holds identity, then report and test, then fire keys. Column 1 holds the DPI levels
    // across rows 0 and 1 and the DPI colours in row 2. Column 2 holds the lighting groups and
    // combo functions. Column 3 holds the profile colours and the three key grids, and is the only
    // column that stretches.
    auto* grid = new QGridLayout(tab);
    grid->addWidget(createIdentityGroup(tab), 0, 0);
    auto* middle = new QVBoxLayout;
    middle->addWidget(createReportGroup(tab));
    middle->addWidget(createTestGroup(tab));
    grid->addLayout(middle, 1, 0);
    grid->addWidget(createFireGroup(tab), 2, 0);
    grid->addWidget(dpi_->createLevelGroup(tab), 0, 1, 2, 1);
    grid->addWidget(dpi_->createColourGroup(tab), 2, 1);
    auto* lighting = new QVBoxLayout;
    lighting->addWidget(led_->createModeGroup(tab));
    lighting->addWidget(led_->createModeSelectGroup(tab));
    lighting->addWidget(led_->createColourGroup(tab));
    lighting->addWidget(combo_->createFunctionGroup(tab));
    lighting->addStretch();
    grid->addLayout(lighting, 0, 2, 3, 1);
    auto* profiles = new QVBoxLayout;
    profiles->addWidget(profiles_->createColourGroup(tab));
    for (int profile = 0; profile < 3; ++profile)
        profiles->addWidget(createKeyGrid(tab, profile));
    grid->addLayout(profiles, 0, 3, 3, 1);
    grid->setColumnMinimumWidth(1, DpiColumnWidth);
    grid->setColumnStretch(3, 1);
}

EngineeringOperatorTab::~EngineeringOperatorTab() = default;

QString EngineeringOperatorTab::caption(int id) const
{
    return engineeringCaption(id, captionLanguage_);
}

QWidget* EngineeringOperatorTab::createIdentityGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbUSBDesc"), caption(UsbGroupCaption));
    auto* grid = new QGridLayout(box);
    const std::pair<const char*, int> rows[] = {{"VID", VidCaption},
                                                {"PID", PidCaption},
                                                {"USBDesc", UsbTextCaption},
                                                {"VendorID", VendorIdCaption},
                                                {"ProductID", ProductIdCaption}};
    int row = 0;
    for (const auto& [name, id] : rows) {
        // Each row's label and edit come from the engineering field of that name, so rows 0 to 4
        // are VID, PID, USB text, vendor id and product id.
        const auto [label, edit] = fields_->add(box, *findEngineeringField(QLatin1String(name)), caption(id));
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row++, 1);
    }
    // The two USB ids are typed in hexadecimal.
    grid->addWidget(ec::label(box, QStringLiteral("lbl_Hex1"), caption(VidCaption + 1)), 0, 2);
    // The hex notes sit in column 2 of rows 0 and 1, beside VID and PID.
    grid->addWidget(ec::label(box, QStringLiteral("lbl_Hex2"), caption(PidCaption + 1)), 1, 2);
    return box;
}

QWidget* EngineeringOperatorTab::createReportGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbReport"), QString());
    auto* form = new QFormLayout(box);
    rate_ = ec::selector(box, QStringLiteral("cb_RepRate"), rateItems());
    form->addRow(ec::label(box, QStringLiteral("lbl_RepRate"), caption(ReportRateCaption)), rate_);
    rotation_ = ec::selector(box, QStringLiteral("cb_SensorRotation"), optionItems(rotationOption()));
    form->addRow(ec::label(box, QStringLiteral("lbl_SensorRotation"), caption(RotationCaption)), rotation_);
    // activated: the user's choice only, never the program's own setCurrentIndex().
    connect(rate_, &QComboBox::activated, this, &EngineeringOperatorTab::rateChosen);
    connect(rotation_, &QComboBox::activated, this, [this](int item) {
        // The item is stored through the rotation option's item table; refresh() reads it back
        // from state().copies.
        if (!state().writeSuppressed)
            write([this, item] { return chooseOptionItem(target(), rotationOption(), item); });
    });
    return box;
}

// Boxes that would flash when a button with their function is pressed; the mouse reports no such presses
// for them, so they stay disabled and unticked.
QWidget* EngineeringOperatorTab::createTestGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbTest"), caption(TestGroupCaption));
    auto* row = new QHBoxLayout(box);
    const std::array<std::pair<const char*, QString>, 4> boxes{{{"cb_ProfileTest", caption(ProfileTestCaption)},
                                                                {"cb_CPITest", QStringLiteral("CPI")},
                                                                {"cb_CPIITest", QStringLiteral("CPI +")},
                                                                {"cb_CPIDTest", QStringLiteral("CPI -")}}};
    for (const auto& [name, text] : boxes) {
        auto* check = new QCheckBox(text, box);
        check->setObjectName(QLatin1String(name));
        check->setEnabled(false);
        // Only the profile and CPI boxes are shown; all four stay disabled.
        check->setVisible(name == std::string_view("cb_ProfileTest") || name == std::string_view("cb_CPITest"));
        row->addWidget(check);
    }
    row->addStretch();
    return box;
}

QWidget* EngineeringOperatorTab::createFireGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbFireMode"), caption(FireGroupCaption));
    auto* grid = new QGridLayout(box);
    grid->addWidget(ec::label(box, QStringLiteral("lbl_Fire1Time"), caption(FireCountColumnCaption)), 0, 1);
    grid->addWidget(ec::label(box, QStringLiteral("lbl_Fire2Time"), caption(FireTimeColumnCaption)), 0, 2);
    QStringList counts;
    // Count items run from 1 to MaxRepeat, so a row's repeat is its list index + 1.
    for (int repeat = 1; repeat <= fire_key::MaxRepeat; ++repeat)
        counts << QString::number(repeat);
    for (int n = 1; n <= fire_key::Count; ++n) {
        FireRow& row = fireRows_[std::size_t(n - 1)];
        // Row 0 holds the column titles, so fire key n takes grid row n.
        grid->addWidget(ec::label(box, QStringLiteral("lbl_Fire%1Count").arg(n), caption(FireRowCaption + n - 1)), n,
                        0);
        row.count = ec::selector(box, QStringLiteral("cb_Fire%1Count").arg(n), counts);
        row.time = ec::field(box, QStringLiteral("edt_Fire%1Time").arg(n), EngineeringField::Kind::Decimal, 4);
        row.continues = new QCheckBox(caption(ContinueCaption), box);
        row.continues->setObjectName(QStringLiteral("cb_Fire%1Continue").arg(n));
        grid->addWidget(row.count, n, 1);
        grid->addWidget(row.time, n, 2);
        grid->addWidget(row.continues, n, 3);
        // A change to any of the row's three controls rewrites the whole fire key from all three.
        connect(row.count, &QComboBox::activated, this, [this, n] { fireKeyEdited(n); });
        connect(row.time, &QLineEdit::textEdited, this, [this, n] { fireKeyEdited(n); });
        connect(row.continues, &QCheckBox::clicked, this, [this, n] { fireKeyEdited(n); });
    }
    grid->setRowStretch(fire_key::Count + 1, 1); // the rows stay under their column titles
    return box;
}

QWidget* EngineeringOperatorTab::createKeyGrid(QWidget* tab, int profile)
{
    QGroupBox* box =
        ec::group(tab, QStringLiteral("gbProfile%1").arg(profile + 1), caption(FirstGridCaption + profile));
    auto* grid = new QGridLayout(box);
    for (int key = 1; key <= 12; ++key) {
        auto* button = new QPushButton(box);
        // The name puts the profile in the hundreds and the key in the units: profile index 1, key
        // 7 is btn_Key207, placed at row 1, column 2 of a four-wide grid.
        button->setObjectName(QStringLiteral("btn_Key%1").arg(100 * (profile + 1) + key));
        grid->addWidget(button, (key - 1) / GridColumns, (key - 1) % GridColumns);
        keys_[std::size_t(profile)][std::size_t(key - 1)] = button;
    }
    return box;
}

std::vector<QPushButton*> EngineeringOperatorTab::keyButtons() const
{
    std::vector<QPushButton*> buttons;
    // Buttons come in profile-major order, 36 in all, with profile 1's twelve first.
    for (const auto& profile : keys_)
        buttons.insert(buttons.end(), profile.begin(), profile.end());
    return buttons;
}

void EngineeringOperatorTab::refresh()
{
    // Sub-panels are refreshed before this tab's own controls.
    fields_->refresh();
    dpi_->refresh();
    led_->refresh();
    combo_->refresh();
    profiles_->refresh();
    // A new ReportRate over the current target replaces the old one on every refresh.
    rateModel_ = std::make_unique<ReportRate>(target());
    rate_->setCurrentIndex(rateModel_->choice());
    rotation_->setCurrentIndex(chosenOptionItem(rotationOption(), state().copies));
    // The fire rows read state.keyCodeSettings, and the grids read the key code texts.
    showFireKeys();
    showKeyGrids();
}

void EngineeringOperatorTab::rateChosen(int choice)
{
    if (state().writeSuppressed)
        return;
    // A choice made before the first refresh builds the model here.
    if (!rateModel_)
        rateModel_ = std::make_unique<ReportRate>(target());
    bool restart = false;
    write([&] {
        // The choice's restart flag is carried out of the write lambda and raises restartNeeded()
        // after write() returns.
        const ReportRateChoice chosen = rateModel_->choose(choice);
        restart = chosen.restart;
        return chosen.result;
    });
    if (restart)
        emit restartNeeded();
}

void EngineeringOperatorTab::fireKeyEdited(int n)
{
    FireRow& row = fireRows_[std::size_t(n - 1)];
    const int delay = row.time->text().toInt();
    // A delay above MaxDelay is shown as MaxDelay, and the stored setting takes the same clamp
    // below.
    if (delay > fire_key::MaxDelay)
        row.time->setText(QString::number(fire_key::MaxDelay));
    // While writes are suppressed, the on-screen clamp still happens, but nothing is stored and
    // the grids are not redrawn.
    if (state().writeSuppressed)
        return;
    // Repeat is the list index + 1 and the delay is clamped to MaxDelay: index 2 with a typed
    // delay above the maximum stores repeat 3 and MaxDelay.
    const FireKeySetting setting{row.count->currentIndex() + 1, std::min(delay, fire_key::MaxDelay),
                                 row.continues->isChecked()};
    AppState& state = this->state();
    write([&] {
        const WriteResult result = FireKeys(target(), state.keyCodeSettings).set(n, setting);
        // Key code texts are rebuilt only after a write that is done, but the grids are redrawn
        // either way.
        if (result.done())
            rebuildKeyCodeTexts(state);
        return result;
    });
    showKeyGrids();
}

// Each fire key as the buttons of profiles 1, 2, 3 carry it (a later profile's button wins), else as kept.
void EngineeringOperatorTab::showFireKeys()
{
    AppState& state = this->state();
    const FireKeys fireKeys(target(), state.keyCodeSettings);
    for (int n = 1; n <= fire_key::Count; ++n) {
        // When shownFromMouse() gives no value, the kept setting is shown instead.
        const FireKeySetting shown = fireKeys.shownFromMouse(n).value_or(fireKeys.setting(n));
        const FireRow& row = fireRows_[std::size_t(n - 1)];
        row.count->setCurrentIndex(shown.repeat - 1);
        row.time->setText(decimalFieldText(shown.delay));
        row.continues->setChecked(shown.continueTicked);
    }
}

// Keys 10..12 exist on mice with RGB LEDs only (the LED package bit of Vendor byte 5).
void EngineeringOperatorTab::showKeyGrids()
{
    AppState& state = this->state();
    const KeyNameSourceLists sources(state);
    // Item 1 of the package option marks the RGB package.
    const bool rgbPackage = chosenOptionItem(*findDeviceOption(QStringLiteral("cb_Package")), state.copies) == 1;
    for (int profile = 0; profile < 3; ++profile)
        for (int key = 0; key < 12; ++key) {
            QPushButton* button = keys_[std::size_t(profile)][std::size_t(key)];
            // keyCodeTexts is profile-major with twelve entries per profile: profile index 2, key
            // index 5 reads entry 29.
            button->setText(keyCodeName(state.keyCodeTexts[std::size_t(profile * 12 + key)], state, sources.view()));
            // Without the RGB package, only key indices 0 to 8 are shown.
            button->setVisible(rgbPackage || key < FirstRgbOnlyKey);
        }
}

} // namespace vkm
