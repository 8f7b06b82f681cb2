/*
 * Three ImagePair options in DelayMode order act as radio buttons. A caption click calls choose,
 * which shows RdS_E on the chosen picture and RdS_D on the others. It also leaves the delay field
 * editable and ungreyed only for the fixed mode. The field starts at 50, is normalised by
 * macro::normalizedDelayText on each user edit, and options() reads it back as an int. Widgets
 * added through greyWithField take the same grey style as the field.
 */
#include "gui/delay_choice.h"

#include "gui/side_caption.h"
#include "gui/window_layout.h"
#include "macros/field_rules.h"

#include <QLineEdit>

namespace vkm {
namespace {

// Caption language keys in option order, matched by index i in placeOptions.
const char* const OptionKeys[3] = {"Str414", "Str415", "Str416"};
const QString GreyText = QStringLiteral("color: rgb(114,113,113);");

} // namespace

DelayChoice::DelayChoice(QWidget* parent, const QString& imagePrefix, const std::array<const char*, 3>& names,
                         const QString& fieldName)
    : QObject(parent)
{
    for (int i = 0; i < 3; ++i) {
        const QString name = QLatin1String(names[std::size_t(i)]);
        // Index i is cast to DelayMode on click, so names[i] must be the option whose mode value
        // is i.
        options_[std::size_t(i)] =
            ImagePair::create(parent, imagePrefix + name, QStringLiteral("IB_") + name, QStringLiteral("RdS_D"));
        connect(options_[std::size_t(i)].caption, &CaptionLabel::clicked, this,
                [this, i] { choose(static_cast<macro::DelayMode>(i)); });
    }
    field_ = new QLineEdit(QStringLiteral("50"), parent);
    field_->setObjectName(fieldName);
    // At most five characters, for example 99999.
    field_->setMaxLength(5);
    // textEdited fires only for user edits, so the setText inside does not trigger this handler
    // again.
    connect(field_, &QLineEdit::textEdited, this,
            [this] { field_->setText(macro::normalizedDelayText(field_->text())); });
    // Applies the starting mode, Recorded, so the field begins read-only and grey.
    choose(mode_);
}

void DelayChoice::placeOptions(QPoint first, int step, const WindowLayout& layout, char group, const QString& fontName,
                               const std::function<QString(const QString&)>& text) const
{
    for (int i = 0; i < 3; ++i) {
        const ImagePair& option = options_[std::size_t(i)];
        option.place(first.x(), first.y() + i * step);
        layout.styleCaption(option.caption, group, fontName);
        // The caption is offset by the picture's width so it sits beside it.
        setCaptionBesidePicture(option.caption, option.image->width(), text(QLatin1String(OptionKeys[i])));
    }
}

void DelayChoice::choose(macro::DelayMode mode)
{
    mode_ = mode;
    for (int i = 0; i < 3; ++i)
        options_[std::size_t(i)].setPicture(i == int(mode) ? QStringLiteral("RdS_E") : QStringLiteral("RdS_D"));
    const bool fixed = mode == macro::DelayMode::Fixed;
    field_->setReadOnly(!fixed);
    greyField(!fixed);
}

macro::DelayOptions DelayChoice::options() const
{
    // toInt gives 0 for text it cannot read.
    return {mode_, field_->text().toInt()};
}

void DelayChoice::freeField()
{
    // Leaves mode_ as it is, so a later choose makes the field read-only and grey again unless the
    // mode is fixed.
    field_->setReadOnly(false);
    greyField(false);
}

void DelayChoice::setOptionsVisible(bool visible) const
{
    for (const ImagePair& option : options_)
        option.setVisible(visible);
}

void DelayChoice::setOptionsEnabled(bool enabled) const
{
    for (const ImagePair& option : options_)
        option.caption->setEnabled(enabled);
}

void DelayChoice::greyField(bool grey)
{
    // An empty style sheet removes the grey from the field and from each registered widget.
    field_->setStyleSheet(grey ? GreyText : QString());
    for (QWidget* widget : greyedWithField_)
        widget->setStyleSheet(grey ? GreyText : QString());
}

} // namespace vkm
