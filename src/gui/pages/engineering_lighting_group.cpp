/*
 * Builds the Advanced tab's LED type and count lists and the five breathing fields, and shows and
 * writes them through a Lighting built over target(). The type list writes nothing itself: a
 * different type is passed on as ledTypeChosen(). Count and breathing edits go through write()
 * unless state().writeSuppressed is set. refresh() refills every control from the model, and
 * setTypeSelectable() enables or disables the type list and its label.
 */
#include "gui/pages/engineering_lighting_group.h"

#include "gui/pages/engineering_controls.h"
#include "shell/engineering_captions.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace vkm {

namespace ec = engineering_controls;

namespace {
constexpr int LightingSettingCaption = 14;
constexpr int TypeCaption = 16;
constexpr int LightingCountCaption = 17;
constexpr int FirstTypeItemCaption = 18; // RGB, sync, smart-control in LedType order
constexpr int BreathCaption = 90;
constexpr int FirstBreathFieldCaption = 91;
constexpr std::array<const char*, 5> BreathFields{"Lower", "Upper", "LowerTime", "UpperTime", "StepTime"};
constexpr int StepTimeField = 4;
constexpr int StepTimeLimit = 255;
constexpr std::array<lighting::Breathing, 4> Breathings{lighting::Breathing::Lower, lighting::Breathing::Upper,
                                                        lighting::Breathing::LowerDelay,
                                                        lighting::Breathing::UpperDelay};
} // namespace

EngineeringLightingGroup::EngineeringLightingGroup(QWidget* page, PageFrame& frame, AppState& state,
                                                   MemoryCommands& memory, int captionLanguage)
    : SettingsPanel(page, frame, state, memory), captionLanguage_(captionLanguage)
{
}

QWidget* EngineeringLightingGroup::createSettingGroup(QWidget* tab)
{
    QGroupBox* box =
        ec::group(tab, QStringLiteral("suiGroupBox1"), engineeringCaption(LightingSettingCaption, captionLanguage_));
    auto* form = new QFormLayout(box);
    QStringList types;
    // There are three items in LedType order, so an item index casts straight to LedType.
    for (int item = 0; item < 3; ++item)
        types << engineeringCaption(FirstTypeItemCaption + item, captionLanguage_);
    type_ = ec::selector(box, QStringLiteral("cb_LEDMode"), types);
    typeLabel_ = ec::label(box, QStringLiteral("lbl_LEDMode"), engineeringCaption(TypeCaption, captionLanguage_));
    form->addRow(typeLabel_, type_);
    QStringList counts;
    // Items run from 1 to MaxLedCount, so item i means i + 1 LEDs.
    for (int count = 1; count <= lighting::MaxLedCount; ++count)
        counts << QString::number(count);
    count_ = ec::selector(box, QStringLiteral("cb_LEDNum"), counts);
    form->addRow(
        ec::label(box, QStringLiteral("lbl_LEDNum"), engineeringCaption(LightingCountCaption, captionLanguage_)),
        count_);
    connect(type_, &QComboBox::activated, this, [this](int item) {
        // Choosing the type that is already set emits nothing.
        if (!state().writeSuppressed && LedType(item) != lighting().ledType())
            emit ledTypeChosen(LedType(item));
    });
    connect(count_, &QComboBox::activated, this, [this](int item) {
        if (!state().writeSuppressed)
            write([this, item] { return lighting().setLedCount(item + 1); });
    });
    return box;
}

QWidget* EngineeringLightingGroup::createBreathGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbLEDBreath"), engineeringCaption(BreathCaption, captionLanguage_));
    auto* form = new QFormLayout(box);
    for (std::size_t i = 0; i < BreathFields.size(); ++i) {
        const QString name = QLatin1String(BreathFields[i]);
        // The step-time field takes three digits, matching its limit of 255; the other fields take
        // five.
        const int digits = int(i) == StepTimeField ? 3 : 5;
        breathing_[i] = ec::field(box, QStringLiteral("edt_") + name, EngineeringField::Kind::Decimal, digits);
        form->addRow(ec::label(box, QStringLiteral("lbl_") + name,
                               engineeringCaption(FirstBreathFieldCaption + int(i), captionLanguage_)),
                     breathing_[i]);
        connect(breathing_[i], &QLineEdit::textEdited, this, [this, i] { breathingEdited(int(i)); });
    }
    return box;
}

void EngineeringLightingGroup::refresh()
{
    const Lighting model = lighting();
    // setCurrentIndex() does not emit activated, so refreshing writes nothing.
    type_->setCurrentIndex(int(model.ledType()));
    count_->setCurrentIndex(model.ledCount() - 1);
    // The LED count can be chosen only for the smart-control type.
    count_->setEnabled(model.ledType() == LedType::SmartControl);
    for (std::size_t i = 0; i < Breathings.size(); ++i)
        breathing_[i]->setText(decimalFieldText(model.breathing(Breathings[i])));
    breathing_[StepTimeField]->setText(decimalFieldText(model.stepDelay()));
}

void EngineeringLightingGroup::setTypeSelectable(bool selectable)
{
    typeLabel_->setEnabled(selectable);
    type_->setEnabled(selectable);
}

void EngineeringLightingGroup::breathingEdited(int field)
{
    QLineEdit* edit = breathing_[std::size_t(field)];
    // Step time has its own limit; each other field takes breathingLimit() of its Breathing.
    const int limit = field == StepTimeField ? StepTimeLimit : lighting::breathingLimit(Breathings[std::size_t(field)]);
    const int value = edit->text().toInt(); // an empty field is 0
    // Text above the limit is replaced with the limit; an empty field reads as 0.
    if (value > limit)
        edit->setText(QString::number(limit));
    if (state().writeSuppressed)
        return;
    write([this, field, value] {
        Lighting model = lighting();
        // Field 4 writes the step delay; fields 0 to 3 write their Breathing.
        if (field == StepTimeField)
            return model.setStepDelay(value);
        return model.setBreathing(Breathings[std::size_t(field)], value);
    });
}

} // namespace vkm
