/*
 * Builds the engineering page's combo-function controls and combo-enable mask selectors, and turns
 * the user's choices into writes. The function controls act on a ComboFunctions model that is
 * built afresh from the target each time it is used. The mask selectors keep the six buttons'
 * masks in AppState::keyCodeSettings and apply them with applyComboMasks. Each completed write
 * rebuilds the key-code texts, and every attempted change emits codesChanged. Both create
 * functions must run before refresh(), which dereferences the controls they make.
 */
#include "gui/pages/engineering_combo_group.h"

#include "editor/read_back.h"
#include "gui/pages/engineering_controls.h"
#include "shell/engineering_captions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

namespace vkm {

namespace ec = engineering_controls;

namespace {
// Caption ids are looked up through engineeringCaption in the language passed to the constructor.
constexpr int LedModeCaption = 96;
constexpr int FirstLedModeItemCaption = 97; // 97, 98
constexpr int SwitchCaption = 99;
constexpr int FirstSwitchItemCaption = 100; // 100..106: no switch, then places 1..6
constexpr int SwitchPlaces = 7;
constexpr int FireMacroKeysCaption = 107;
constexpr int MaskItems = 9; // 0x00, then the eight single bits
constexpr int MaskSelectorWidth = 72;

// In the order of ComboMaskButton, then the fire macro keys; each labelled with its key menu name.
constexpr std::array<std::pair<const char*, const char*>, ComboMaskButtonCount + 1> MaskSelectors{{
    {"cb_MidCom", "Str212"},
    {"cb_BackCom", "Str213"},
    {"cb_ForwardCom", "Str214"},
    {"cb_CPICom", "Str221"},
    {"cb_CPIICom", "Str222"},
    {"cb_CPIDCom", "Str223"},
    {"cb_GunCom", "Str265"},
}};

// Item 0 is the empty mask and item n is bit n-1, so item 3 gives 0x04. A selector that shows
// nothing (-1) also maps to 0.
std::uint8_t maskOfItem(int item)
{
    return item <= 0 ? 0 : std::uint8_t(1u << (item - 1));
}

// This is the inverse of maskOfItem, found by a linear search over the nine items; for example,
// 0x04 gives item 3.
int itemOfMask(std::uint8_t mask)
{
    for (int item = 0; item < MaskItems; ++item)
        if (maskOfItem(item) == mask)
            return item;
    return -1; // not a single bit: no item shows it
}
} // namespace

EngineeringComboGroup::EngineeringComboGroup(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory,
                                             int captionLanguage)
    : SettingsPanel(page, frame, state, memory), captionLanguage_(captionLanguage)
{
}

QWidget* EngineeringComboGroup::createFunctionGroup(QWidget* tab)
{
    // Every caption in this group comes from the engineering caption table rather than the frame's
    // text lookup.
    const auto caption = [this](int id) { return engineeringCaption(id, captionLanguage_); };
    QGroupBox* box = ec::group(tab, QStringLiteral("gbComboFunction"), QString());
    auto* form = new QFormLayout(box);
    // Item 1 stands for the LED-mode step being on, and item 0 for off.
    ledModeStep_ = ec::selector(box, QStringLiteral("cb_ChangeLEDModeFun"),
                                {caption(FirstLedModeItemCaption), caption(FirstLedModeItemCaption + 1)});
    form->addRow(ec::label(box, QStringLiteral("lbl_ChangeLEDMode"), caption(LedModeCaption)), ledModeStep_);
    QStringList places;
    // There are seven items, so the selector index runs 0..6 and is passed unchanged to
    // setProfileSwitch.
    for (int place = 0; place < SwitchPlaces; ++place)
        places << caption(FirstSwitchItemCaption + place);
    profileSwitch_ = ec::selector(box, QStringLiteral("cb_ChangeFireFun"), places);
    form->addRow(ec::label(box, QStringLiteral("lbl_ChangeFireFun"), caption(SwitchCaption)), profileSwitch_);
    fireMacroKeys_ = new QCheckBox(caption(FireMacroKeysCaption), box);
    fireMacroKeys_->setObjectName(QStringLiteral("cb_IsGunFireMode"));
    form->addRow(fireMacroKeys_);
    // activated / clicked: the user's choices only, never the refresh's own.
    connect(ledModeStep_, &QComboBox::activated, this,
            [this](int item) { changeFunctions([item](ComboFunctions& f) { return f.setLedModeStep(item == 1); }); });
    connect(profileSwitch_, &QComboBox::activated, this,
            [this](int item) { changeFunctions([item](ComboFunctions& f) { return f.setProfileSwitch(item); }); });
    connect(fireMacroKeys_, &QCheckBox::clicked, this, [this](bool ticked) {
        changeFunctions([ticked](ComboFunctions& f) { return f.setFireMacroKeysSwitch(ticked); });
    });
    return box;
}

QWidget* EngineeringComboGroup::createEnableGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbComboEnable"), QStringLiteral("Combo Enable"));
    auto* form = new QFormLayout(box);
    QStringList items;
    for (int item = 0; item < MaskItems; ++item)
        items << QStringLiteral("0x%1").arg(maskOfItem(item), 2, 16, QLatin1Char('0'));
    for (std::size_t i = 0; i < MaskSelectors.size(); ++i) {
        const QString name = QLatin1String(MaskSelectors[i].first);
        masks_[i] = ec::selector(box, name, items);
        masks_[i]->setMinimumWidth(MaskSelectorWidth);
        form->addRow(
            ec::label(box, QStringLiteral("lbl_") + name.mid(3), frame().text(QLatin1String(MaskSelectors[i].second))),
            masks_[i]);
        // All seven selectors share one handler, which reads every selector again rather than only
        // the one that changed.
        connect(masks_[i], &QComboBox::activated, this, &EngineeringComboGroup::maskChosen);
    }
    return box;
}

ComboFunctions EngineeringComboGroup::functions() const
{
    // The model reads and writes the target image at the key-code settings' profile-switch offset.
    return ComboFunctions(target(), state().keyCodeSettings.profileSwitch.offset);
}

void EngineeringComboGroup::refresh()
{
    // Sets the controls from the image without writing, because only activated and clicked are
    // connected.
    const ComboState combo = functions().state();
    ledModeStep_->setCurrentIndex(combo.ledModeStep ? 1 : 0);
    profileSwitch_->setCurrentIndex(combo.profileSwitch);
    fireMacroKeys_->setChecked(combo.fireMacroKeysSwitch);
    const KeyCodeSettings& settings = state().keyCodeSettings;
    for (std::size_t i = 0; i < ComboMaskButtonCount; ++i)
        masks_[i]->setCurrentIndex(itemOfMask(settings.comboMasks[i]));
}

void EngineeringComboGroup::changeFunctions(const std::function<WriteResult(ComboFunctions&)>& change)
{
    AppState& state = this->state();
    // While writes are suppressed, the choice is dropped and codesChanged is not emitted.
    if (state.writeSuppressed)
        return;
    write([&] {
        ComboFunctions model = functions();
        const WriteResult result = change(model);
        // Key-code texts are rebuilt only when the change was actually made.
        if (result.done())
            rebuildKeyCodeTexts(state);
        return result;
    });
    emit codesChanged(); // the page refreshes: a function that took slot 2 from another shows that one off
}

// The six buttons' masks are the ones new codes of those buttons take; every key then gets its mask.
void EngineeringComboGroup::maskChosen()
{
    AppState& state = this->state();
    // The stored masks follow the selectors even when writes are suppressed. A blank selector
    // leaves its stored mask as it was.
    for (std::size_t i = 0; i < ComboMaskButtonCount; ++i)
        if (masks_[i]->currentIndex() >= 0)
            state.keyCodeSettings.comboMasks[i] = maskOfItem(masks_[i]->currentIndex());
    if (state.writeSuppressed)
        return;
    // The fire macro keys' mask is not kept in keyCodeSettings; it is passed to applyComboMasks on
    // each call.
    const std::uint8_t fireMacroMask = maskOfItem(masks_.back()->currentIndex());
    write([&] {
        const WriteResult result = applyComboMasks(target(), state.keyCodeSettings, fireMacroMask);
        if (result.done())
            rebuildKeyCodeTexts(state);
        return result;
    });
    emit codesChanged();
}

} // namespace vkm
