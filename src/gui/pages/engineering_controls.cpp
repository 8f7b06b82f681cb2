/*
 * Provides the named widget builders for the engineering page, plus EngineeringFieldEdits, which
 * ties each engineering field to a validated line edit. add() records the field and edit and
 * connects textEdited to edited() by the entry's index. edited() corrects the text through
 * fieldEntry and writes through writeEngineeringField. refresh() fills every edit from the image
 * copies.
 */
#include "gui/pages/engineering_controls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace vkm {

namespace engineering_controls {

QGroupBox* group(QWidget* parent, const QString& name, const QString& title)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(name);
    return caption;
}

QComboBox* selector(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

QLineEdit* field(QWidget* parent, const QString& name, EngineeringField::Kind kind, int length)
{
    // In the order of EngineeringField::Kind: hexadecimal, decimal, one-byte text.
    static const QString Patterns[] = {QStringLiteral("[0-9A-Fa-f]*"), QStringLiteral("[0-9]*"),
                                       QStringLiteral("[\\x{20}-\\x{7E}\\x{A0}-\\x{FF}]*")};
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(length);
    // The validator is parented to the edit, so it is deleted along with it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(Patterns[int(kind)]), edit));
    return edit;
}

} // namespace engineering_controls

std::pair<QLabel*, QLineEdit*> EngineeringFieldEdits::add(QWidget* parent, const EngineeringField& field,
                                                          const QString& caption)
{
    // A register may be typed one digit longer than its two, so that the clamp to "FF" can show.
    const bool clampedHex = field.kind == EngineeringField::Kind::Hex && !field.needsAllDigits;
    // For example, a two-digit register that does not need all of its digits gets a maximum length
    // of 3.
    const int length = clampedHex ? field.digits + 1 : field.digits;
    QLineEdit* edit = engineering_controls::field(parent, field.controlName(), field.kind, length);
    QLabel* label = engineering_controls::label(parent, QStringLiteral("lbl_") + QLatin1String(field.name), caption);
    // The index is the position the new entry will take. It is captured by value, so later
    // additions do not change which entry the handler looks up.
    const std::size_t index = edits_.size();
    edits_.emplace_back(&field, edit);
    // Only the user's typing writes: the program's own setText() does not emit textEdited.
    connect(edit, &QLineEdit::textEdited, this, [this, index] { edited(index); });
    return {label, edit};
}

void EngineeringFieldEdits::addRow(QFormLayout* form, QWidget* parent, const EngineeringField& field,
                                   const QString& caption)
{
    const auto [label, edit] = add(parent, field, caption);
    form->addRow(label, edit);
}

void EngineeringFieldEdits::refresh()
{
    for (const auto& [field, edit] : edits_)
        edit->setText(fieldText(*field, state().copies));
}

void EngineeringFieldEdits::edited(std::size_t index)
{
    const auto& [field, edit] = edits_[index];
    const FieldEntry entry = fieldEntry(*field, edit->text());
    // Any correction replaces the typed text before the write check, so the text that gets written
    // is the corrected one.
    if (entry.corrected)
        edit->setText(*entry.corrected);
    // Input that is not yet a writable value, such as a partly typed field, is left as typed and
    // not sent.
    if (!entry.writes || state().writeSuppressed)
        return;
    const QString text = edit->text();
    write([this, field = field, text] { return writeEngineeringField(target(), *field, text); });
}

} // namespace vkm
