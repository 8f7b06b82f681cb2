/*
 * Builds the engineering page's "Gun Confirm" tab as a grid of four top-aligned columns. The
 * columns hold the script group, the combo-enable masks, the combination-key buttons above the
 * profile setting group, and the recoil X/Y offset fields. The combo and profile groups are owned
 * by the caller and only placed here, while the script group is created here and its results are
 * forwarded. refresh() refreshes the scripts, fills the offsets from the image copies and names
 * the combination-key buttons. offsetEdited() corrects and writes one offset.
 */
#include "gui/pages/engineering_gun_tab.h"

#include "editor/key_name_sources.h"
#include "gui/pages/engineering_combo_group.h"
#include "gui/pages/engineering_controls.h"
#include "gui/pages/engineering_profile_group.h"
#include "gui/pages/engineering_script_group.h"
#include "shell/engineering_captions.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vkm {

namespace ec = engineering_controls;
using recoil_offsets::Axis;

namespace {
constexpr int OffsetGroupCaption = 137;
// Index 36 is the 0-based position of key-code text 37, so slot s (counting from 0) reads text
// 37+s.
constexpr int ComboTextIndex = 36; // key-code texts 37..45 are the combination keys
constexpr int ComboColumns = 3;
constexpr int ComboColumnWidth = 130;
} // namespace

EngineeringGunTab::EngineeringGunTab(QWidget* page, QWidget* tab, PageFrame& frame, AppState& state,
                                     MemoryCommands& memory, int captionLanguage, EngineeringComboGroup& combo,
                                     EngineeringProfileGroup& profiles)
    : SettingsPanel(page, frame, state, memory), captionLanguage_(captionLanguage),
      scripts_(new EngineeringScriptGroup(page, frame, state, memory, captionLanguage))
{
    // Script results reach the page through this panel's own resultReady signal.
    connect(scripts_, &SettingsPanel::resultReady, this, &SettingsPanel::resultReady);
    auto* grid = new QGridLayout(tab);
    // Each group at its own height, from the top.
    grid->addWidget(scripts_->createGroup(tab), 0, 0, Qt::AlignTop);
    grid->addWidget(combo.createEnableGroup(tab), 0, 1, Qt::AlignTop);
    auto* keys = new QVBoxLayout;
    keys->addWidget(createComboGroup(tab));
    keys->addWidget(profiles.createSettingGroup(tab));
    keys->addStretch();
    grid->addLayout(keys, 0, 2);
    grid->addWidget(createOffsetGroup(tab), 0, 3, Qt::AlignTop);
    // The stretch in row 1 and column 4 takes up the spare space, which keeps the groups at the
    // top left.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(4, 1);
}

QWidget* EngineeringGunTab::createOffsetGroup(QWidget* tab)
{
    QGroupBox* box =
        ec::group(tab, QStringLiteral("gbXYOffset"), engineeringCaption(OffsetGroupCaption, captionLanguage_));
    auto* grid = new QGridLayout(box);
    grid->addWidget(ec::label(box, QStringLiteral("lbl_XOffset"), QStringLiteral("X")), 0, 1);
    grid->addWidget(ec::label(box, QStringLiteral("lbl_YOffset"), QStringLiteral("Y")), 0, 2);
    for (int k = 1; k <= recoil_offsets::Count; ++k) {
        grid->addWidget(ec::label(box, QStringLiteral("lbl_Offset%1").arg(k), QString::number(k)), k, 0);
        for (const Axis axis : {Axis::X, Axis::Y}) {
            auto* field = new QLineEdit(box);
            field->setObjectName(
                QStringLiteral("edt_%1Offset%2").arg(QLatin1String(axis == Axis::X ? "X" : "Y")).arg(k));
            // Combined with the validator, this accepts an optional minus sign followed by digits,
            // up to four characters in all, such as "-123".
            field->setMaxLength(4);
            field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), field));
            grid->addWidget(field, k, axis == Axis::X ? 1 : 2);
            // The X fields fill indices 0..Count-1 and the Y fields fill Count..2·Count-1; for
            // example, k=2 on Y gives index Count+1.
            offsets_[std::size_t((axis == Axis::X ? 0 : recoil_offsets::Count) + k - 1)] = field;
            connect(field, &QLineEdit::textEdited, this, [this, axis, k] { offsetEdited(axis, k); });
        }
    }
    return box;
}

QWidget* EngineeringGunTab::createComboGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbComboKey"), QStringLiteral("Combo Key"));
    auto* grid = new QGridLayout(box);
    for (int slot = 1; slot <= int(comboKeys_.size()); ++slot) {
        auto* button = new QPushButton(box);
        // The names use three-digit slot numbers, such as "btn_ComboKey001".
        button->setObjectName(QStringLiteral("btn_ComboKey%1").arg(slot, 3, 10, QLatin1Char('0')));
        // The buttons are laid out three to a row; for example, slot 5 goes in row 1, column 1.
        grid->addWidget(button, (slot - 1) / ComboColumns, (slot - 1) % ComboColumns);
        comboKeys_[std::size_t(slot - 1)] = button;
    }
    for (int column = 0; column < ComboColumns; ++column)
        grid->setColumnMinimumWidth(column, ComboColumnWidth);
    return box;
}

QLineEdit* EngineeringGunTab::offsetField(Axis axis, int k) const
{
    // Uses the same index layout as createOffsetGroup; k runs from 1 to recoil_offsets::Count.
    return offsets_[std::size_t((axis == Axis::X ? 0 : recoil_offsets::Count) + k - 1)];
}

void EngineeringGunTab::refresh()
{
    AppState& state = this->state();
    scripts_->refresh();
    for (int k = 1; k <= recoil_offsets::Count; ++k)
        for (const Axis axis : {Axis::X, Axis::Y})
            offsetField(axis, k)->setText(QString::number(recoilOffset(state.copies, axis, k)));
    const KeyNameSourceLists sources(state);
    for (std::size_t slot = 0; slot < comboKeys_.size(); ++slot)
        comboKeys_[slot]->setText(keyCodeName(state.keyCodeTexts[ComboTextIndex + slot], state, sources.view()));
}

void EngineeringGunTab::offsetEdited(Axis axis, int k)
{
    QLineEdit* field = offsetField(axis, k);
    const recoil_offsets::Entry entry = recoil_offsets::correctedEntry(field->text());
    // The text is replaced only when correction changed it, so text that is already valid is left
    // as typed.
    if (entry.shown != field->text())
        field->setText(entry.shown);
    // Text with no value yet, such as a lone "-", is kept but not written.
    if (!entry.value || state().writeSuppressed)
        return;
    const int value = *entry.value;
    write([this, axis, k, value] { return setRecoilOffset(target(), axis, k, value); });
}

} // namespace vkm
