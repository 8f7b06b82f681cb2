/*
 * Builds and drives two groups of engineering controls for the profiles. The colour group holds
 * the button effect, a colour for each profile, and the current profile and its colour; the
 * setting group holds three switch flags and a hex offset. refresh reads the lighting bytes and
 * the user copy into the controls, and each user choice then writes back through write, skipped
 * while state.writeSuppressed is set. Profile colours and switch settings go through Lighting,
 * rebuild the key code texts and emit codesChanged. The button effect and current profile are sent
 * as live bytes and mirrored into state.copies.user.
 */
#include "gui/pages/engineering_profile_group.h"

#include "device/memory_commands.h"
#include "editor/read_back.h"
#include "gui/pages/engineering_controls.h"
#include "settings/lighting.h"
#include "shell/engineering_captions.h"
#include "shell/profile_mode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace vkm {

namespace ec = engineering_controls;

namespace {
// Caption ids, looked up by engineeringCaption in the page's caption language.
constexpr int ButtonEffectCaption = 109;
constexpr int FirstButtonEffectItemCaption = 110; // "Off", "On"
constexpr int FirstProfileColourCaption = 112;    // 112..114: profiles 1..3
constexpr int FirstColourItemCaption = 115;       // 115..125: colours 1..10, the fixed colour
constexpr int CurrentProfileCaption = 130;
constexpr int FirstProfileItemCaption = 131; // 131..133
constexpr int CurrentColourCaption = 134;
// The button effect lives at live byte 167 and at index 3 of the user copy; the two are written
// together.
constexpr int ButtonEffectOffset = 167;
constexpr std::size_t ButtonEffectInUser = 3;
// The offset field takes two hex digits.
constexpr int OffsetDigits = 2;
// Parallel arrays holding each switch flag's object name and text, in the order returnToZero,
// adjustXY, changeColour that refresh and switchSettingEdited use.
constexpr std::array<const char*, 3> SwitchFlagNames{"cb_RTZ", "cb_AXY", "cb_CC"};
constexpr std::array<const char*, 3> SwitchFlagTexts{"Return to zero", "Adjust XY", "Change color"};
} // namespace

EngineeringProfileGroup::EngineeringProfileGroup(QWidget* page, PageFrame& frame, AppState& state,
                                                 MemoryCommands& memory, int captionLanguage)
    : SettingsPanel(page, frame, state, memory), captionLanguage_(captionLanguage)
{
}

QWidget* EngineeringProfileGroup::createColourGroup(QWidget* tab)
{
    const auto caption = [this](int id) { return engineeringCaption(id, captionLanguage_); };
    // Returns the captions first..first+count-1 in order; for example, items(131, 3) gives the
    // captions of ids 131, 132 and 133.
    const auto items = [&caption](int first, int count) {
        QStringList list;
        for (int id = first; id < first + count; ++id)
            list << caption(id);
        return list;
    };
    QGroupBox* box = ec::group(tab, QStringLiteral("gbProfileColor"), QString());
    auto* form = new QFormLayout(box);
    // The form is kept so that refresh can hide the per-profile colour rows.
    colourForm_ = form;
    buttonEffect_ = ec::selector(box, QStringLiteral("cb_BtnEFT"), items(FirstButtonEffectItemCaption, 2));
    form->addRow(ec::label(box, QStringLiteral("lbl_BtnEFT"), caption(ButtonEffectCaption)), buttonEffect_);
    // One list serves every colour selector: AssignedColourItem + 1 captions from id 115, so the
    // item at index AssignedColourItem is the fixed colour.
    const QStringList colours = items(FirstColourItemCaption, AssignedColourItem + 1);
    for (int profile = 0; profile < 3; ++profile) {
        QComboBox* selector = ec::selector(box, QStringLiteral("cb_Profile%1Color").arg(profile + 1), colours);
        form->addRow(ec::label(box, QStringLiteral("lbl_Profile%1Color").arg(profile + 1),
                               caption(FirstProfileColourCaption + profile)),
                     selector);
        profileColours_[std::size_t(profile)] = selector;
        // The profile index is captured, so one slot serves all three selectors.
        connect(selector, &QComboBox::activated, this,
                [this, profile](int item) { profileColourChosen(profile, item); });
    }
    currentProfile_ = ec::selector(box, QStringLiteral("cb_Profile"), items(FirstProfileItemCaption, 3));
    form->addRow(ec::label(box, QStringLiteral("lbl_Profile"), caption(CurrentProfileCaption)), currentProfile_);
    currentColour_ = ec::selector(box, QStringLiteral("cb_ProfileColor"), colours);
    form->addRow(ec::label(box, QStringLiteral("lbl_ProfileColor"), caption(CurrentColourCaption)), currentColour_);
    // activated: the user's choices only, never the refresh's own.
    connect(buttonEffect_, &QComboBox::activated, this, &EngineeringProfileGroup::buttonEffectChosen);
    connect(currentProfile_, &QComboBox::activated, this, &EngineeringProfileGroup::currentProfileChosen);
    // Either selector sends the profile and its colour together, so both connect to the same slot.
    connect(currentColour_, &QComboBox::activated, this, &EngineeringProfileGroup::currentProfileChosen);
    return box;
}

QWidget* EngineeringProfileGroup::createSettingGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbProfileSetting"), QStringLiteral("Profile Setting"));
    auto* form = new QFormLayout(box);
    for (std::size_t i = 0; i < switchFlags_.size(); ++i) {
        switchFlags_[i] = new QCheckBox(QLatin1String(SwitchFlagTexts[i]), box);
        switchFlags_[i]->setObjectName(QLatin1String(SwitchFlagNames[i]));
        switchFlags_[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // only the box and its text
        form->addRow(switchFlags_[i]);
        // Any tick or edit rewrites all three flags and the offset together.
        connect(switchFlags_[i], &QCheckBox::clicked, this, &EngineeringProfileGroup::switchSettingEdited);
    }
    switchOffset_ = ec::field(box, QStringLiteral("edt_OffSet"), EngineeringField::Kind::Hex, OffsetDigits);
    form->addRow(ec::label(box, QStringLiteral("lbl_OffSet"), QStringLiteral("Offset:")), switchOffset_);
    connect(switchOffset_, &QLineEdit::textEdited, this, &EngineeringProfileGroup::switchSettingEdited);
    return box;
}

void EngineeringProfileGroup::refresh()
{
    const AppState& state = this->state();
    const Lighting lighting(target());
    // Some LED types have no per-profile colours; for those, the colour rows are hidden.
    const bool colouredProfiles = lighting::hasProfileColours(lighting.ledType());
    for (int profile = 0; profile < 3; ++profile) {
        const int item = lighting.profileColourItem(profile);
        QComboBox* selector = profileColours_[std::size_t(profile)];
        // A negative item means no button switches to this profile in the image, so the selector
        // shows the colour kept in keyCodeSettings instead.
        selector->setCurrentIndex(item >= 0 ? item : state.keyCodeSettings.profileColourItems[std::size_t(profile)]);
        colourForm_->setRowVisible(selector, colouredProfiles);
    }
    buttonEffect_->setCurrentIndex(buttonEffectItemOf(state.copies.user[ButtonEffectInUser]));
    // The status byte keeps the current profile in its low nibble and its colour in the high
    // nibble. For 0x31, the profile item is 1 and the colour item is 3. For 0xF2, the profile item
    // is 2 and the colour is the fixed one. Larger nibbles are clamped, so 0x05 shows profile item
    // 2.
    const int status = state.copies.user[0];
    currentProfile_->setCurrentIndex(std::min(status & 0x0F, 2));
    currentColour_->setCurrentIndex((status >> 4) == 0x0F ? AssignedColourItem : std::min(status >> 4, 9));
    const ProfileSwitchSetting& flags = state.keyCodeSettings.profileSwitch;
    const std::array<bool, 3> ticked{flags.returnToZero, flags.adjustXY, flags.changeColour};
    for (std::size_t i = 0; i < switchFlags_.size(); ++i)
        switchFlags_[i]->setChecked(ticked[i]);
    switchOffset_->setText(hexFieldText(flags.offset));
}

void EngineeringProfileGroup::profileColourChosen(int profile, int item)
{
    AppState& state = this->state();
    if (state.writeSuppressed)
        return;
    write([&] {
        const WriteResult result = Lighting(target()).setProfileColour(profile, item, state.keyCodeSettings);
        // The key code texts are rebuilt only when the write went through.
        if (result.done())
            rebuildKeyCodeTexts(state);
        return result;
    });
    // Emitted after write whatever its result, so the page shows the button names again.
    emit codesChanged();
}

// New flags or offset: every profile switch code takes them, each keeping its colour.
void EngineeringProfileGroup::switchSettingEdited()
{
    AppState& state = this->state();
    ProfileSwitchSetting& flags = state.keyCodeSettings.profileSwitch;
    // The flags are stored before the suppression check, so the kept setting follows the controls
    // even when nothing is sent.
    flags.returnToZero = switchFlags_[0]->isChecked();
    flags.adjustXY = switchFlags_[1]->isChecked();
    flags.changeColour = switchFlags_[2]->isChecked();
    flags.offset = switchOffset_->text().toInt(nullptr, 16); // an empty field is 0
    if (state.writeSuppressed)
        return;
    write([&] {
        WriteResult result = WriteResult::ok();
        bool changed = false;
        // Each profile that a button switches to is written again with its own colour item, so
        // only the flags and offset change.
        for (int profile = 0; profile < 3; ++profile) {
            Lighting lighting(target());
            const int item = lighting.profileColourItem(profile);
            if (item < 0)
                continue; // no button switches to this profile
            const WriteResult one = lighting.setProfileColour(profile, item, state.keyCodeSettings);
            changed = changed || one.done();
            // A failure becomes the result (the last one if several fail), and the later profiles
            // are still tried.
            if (!one.done())
                result = one;
        }
        // The texts are rebuilt once if any profile was written.
        if (changed)
            rebuildKeyCodeTexts(state);
        return result;
    });
    emit codesChanged();
}

void EngineeringProfileGroup::buttonEffectChosen(int item)
{
    AppState& state = this->state();
    if (state.writeSuppressed)
        return;
    write([&] {
        // The user copy is updated before the send, so it holds the choice even if the send fails.
        state.copies.user[ButtonEffectInUser] = std::uint8_t(item);
        return sentResult(memory().writeLiveBytes(ButtonEffectOffset, std::uint8_t(item), 0, 0, 1));
    });
}

// The mouse switches to the chosen profile and shows it in the chosen colour, as the main page's mode
// buttons switch it.
void EngineeringProfileGroup::currentProfileChosen()
{
    AppState& state = this->state();
    if (state.writeSuppressed)
        return;
    ProfileModeInputs inputs;
    // The inputs come from the controls as they stand, so choosing a new current colour also
    // resends the shown button effect and the stored offset.
    inputs.gunDriveEnabled = frame().layout.org().gunDisplay;
    inputs.buttonEffectItem = buttonEffect_->currentIndex();
    inputs.profileColourItem = currentColour_->currentIndex();
    inputs.switchOffset = state.keyCodeSettings.profileSwitch.offset;
    // The selector's index 0..2 is taken as the profile mode.
    const ProfileModeSwitch change = profileModeSwitch(ProfileMode(currentProfile_->currentIndex()), inputs);
    write([&] {
        bool sent = true;
        for (const LiveByteWrite& byte : change.liveWrites)
            sent = memory().writeLiveBytes(std::uint8_t(byte.offset), byte.value, 0, 0, 1) && sent;
        // The copies take the last write as the status byte and the first as the button effect, so
        // the order of liveWrites matters and the list must not be empty.
        state.copies.user[0] = change.liveWrites.back().value;
        state.copies.user[ButtonEffectInUser] = change.liveWrites.front().value;
        return sentResult(sent);
    });
}

} // namespace vkm
