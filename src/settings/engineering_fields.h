#pragma once

#include "settings/setting_target.h"

#include <QString>
#include <optional>
#include <span>

namespace vkm {

// The engineering page's number and text fields that no other setting model owns: the USB identifiers and
// device text, the identity codes, the 31 sensor registers and the two LED initial values. Each field is a
// run of image bytes shown as hexadecimal digits, decimal digits or one character a byte.
struct EngineeringField {
    enum class Kind { Hex, Decimal, Text };
    enum class Store {
        Live,    // written to the live configuration at its image offset
        Identity // kept in the identity block, which an I2C mouse stores as a whole
    };

    const char* name;     // the control's name without its "edt_" prefix ("VID", "Avg_lb_lq")
    std::uint16_t offset; // image offset of the first byte
    std::uint8_t width;   // bytes; multi-byte numbers high byte first
    Kind kind;
    Store store;
    int digits;          // the most characters the field takes
    int limit;           // the largest value; larger typed values are clamped to it
    bool needsAllDigits; // written only once all `digits` are typed (a partly typed id is not an id)

    QString controlName() const { return QStringLiteral("edt_") + QLatin1String(name); }
};

namespace engineering_fields {
inline constexpr int SensorRegisterCount = 31;
inline constexpr std::uint16_t FirstSensorRegister = 9;
} // namespace engineering_fields

std::span<const EngineeringField> engineeringFields();
// The field named `name`, with or without the "edt_" prefix and in any case, or null.
const EngineeringField* findEngineeringField(const QString& name);

// Typed input the field lets through: hexadecimal or decimal digits, or a character of one byte (Latin-1,
// no control characters) for the text field.
bool fieldAcceptsCharacter(const EngineeringField& field, QChar character);

// Numbers as the engineering fields show them: 0 or less is an empty field, larger values take as many
// digits as they need.
QString hexFieldText(int value);
QString decimalFieldText(int value);
// The number a hexadecimal field's text stands for: empty is 0; nothing when the text is not hexadecimal.
std::optional<int> hexFieldValue(const QString& text);

// What a field's text, as typed, comes to.
struct FieldEntry {
    std::optional<QString> corrected; // the text the field shows instead (a clamped value), when it changes
    bool writes = false;              // whether the (corrected) text goes to the mouse
};
FieldEntry fieldEntry(const EngineeringField& field, const QString& text);

// The field's text from the editor's copies (numbers as hexFieldText / decimalFieldText, the text field's
// characters up to its first zero byte).
QString fieldText(const EngineeringField& field, const ImageCopies& copies);
// The field's value as a number (the text field has none: 0).
int fieldValue(const EngineeringField& field, const ImageCopies& copies);

// Stores `text` (which fieldEntry() accepts for writing, corrections applied) in the copies and sends it:
// numbers as one live write of their bytes; the text field cleared to zeros, its characters copied in and
// sent as five 3-byte writes and one 1-byte write; an identity code into the identity block, which is
// written to the stored image of an I2C mouse. Text the field does not take is refused and nothing changes.
WriteResult writeEngineeringField(const SettingTarget& target, const EngineeringField& field, const QString& text);

} // namespace vkm
