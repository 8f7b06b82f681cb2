#pragma once

#include "gui/pages/settings_panel.h"
#include "settings/engineering_fields.h"

#include <QStringList>
#include <utility>
#include <vector>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace vkm {

// Builders for the engineering page's plain controls, named as the window expects.
namespace engineering_controls {
QGroupBox* group(QWidget* parent, const QString& name, const QString& title);
QLabel* label(QWidget* parent, const QString& name, const QString& text);
QComboBox* selector(QWidget* parent, const QString& name, const QStringList& items);
// A field that takes only the characters of `kind` (hexadecimal or decimal digits, or any printable
// character of one byte) and at most `length` of them.
QLineEdit* field(QWidget* parent, const QString& name, EngineeringField::Kind kind, int length);
} // namespace engineering_controls

// The engineering fields of one group: each typed change is filtered, clamped in the field ("FF", "255")
// and, once it is a value the field writes, sent through the engineering field model. Filling the fields
// from the image sends nothing.
class EngineeringFieldEdits : public SettingsPanel {
    Q_OBJECT
public:
    EngineeringFieldEdits(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory)
        : SettingsPanel(page, frame, state, memory)
    {
    }

    // The field's edit and its caption label (named after the field), for the caller to place.
    std::pair<QLabel*, QLineEdit*> add(QWidget* parent, const EngineeringField& field, const QString& caption);
    // The same as a row of `form`.
    void addRow(QFormLayout* form, QWidget* parent, const EngineeringField& field, const QString& caption);
    void refresh();

private:
    void edited(std::size_t index);

    std::vector<std::pair<const EngineeringField*, QLineEdit*>> edits_;
};

} // namespace vkm
