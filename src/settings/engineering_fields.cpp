/*
 * Holds the engineering page's editable byte fields in one constant table and converts between
 * typed text, the bytes in the editor's copies, and writes to the mouse. findEngineeringField maps
 * a control name to a table entry. fieldAcceptsCharacter and fieldEntry judge typed text, and
 * fieldText and fieldValue read the copies back. writeEngineeringField runs fieldEntry before
 * storing and sending. Numbers are laid out high byte first over the field's width. The text field
 * holds one character per byte, padded with zeros. Identity fields live in the separate identity
 * copy and reach the mouse only as a whole-block stored write.
 */
#include "settings/engineering_fields.h"

#include "device/memory_commands.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vkm {

namespace {

using Kind = EngineeringField::Kind;
using Store = EngineeringField::Store;

// Limit of every one-byte field. The two-byte ids use 0xFFFF instead.
constexpr int ByteLimit = 0xFF;
// Bytes of the device text field, and also its character limit. Sixteen bytes go out as five
// 3-byte pieces and one 1-byte piece.
constexpr int TextLength = 16;
constexpr int TextPiece = 3; // the device text goes out in 3-byte live writes, the last byte alone

// One Vendor byte shown as up to two hex digits. Larger typed values are clamped to FF by
// fieldEntry.
constexpr EngineeringField hexByte(const char* name, std::uint16_t offset)
{
    return {name, offset, 1, Kind::Hex, Store::Live, 2, ByteLimit, false};
}

// One identity-block byte shown in decimal, up to three digits, limit 255.
constexpr EngineeringField identityCode(const char* name, std::uint16_t offset)
{
    return {name, offset, 1, Kind::Decimal, Store::Identity, 3, ByteLimit, false};
}

// Order matters: sensorRegistersInOrder requires table entries 5..37 to hold offsets 9..41 in
// sequence.
constexpr std::array<EngineeringField, 38> Fields{{
    {"VID", 0, 2, Kind::Hex, Store::Live, 4, 0xFFFF, true},
    {"PID", 2, 2, Kind::Hex, Store::Live, 4, 0xFFFF, true},
    {"USBDesc", 111, TextLength, Kind::Text, Store::Live, TextLength, 0, false},
    identityCode("VendorID", 484),
    identityCode("ProductID", 485),
    hexByte("Avg_lb_lq", 9),
    hexByte("Avg_hb_lq", 10),
    hexByte("Avg_tg_lq", 11),
    hexByte("Avg_lb", 12),
    hexByte("Avg_hb", 13),
    hexByte("Avg_tg", 14),
    hexByte("MiscBitCfg", 15),
    hexByte("HSqDcrDiv_LSqDcrDiv", 16),
    hexByte("LfBpsShlThr", 17),
    hexByte("LfHfsqThr", 18),
    hexByte("CrpThrGain1Sql", 19),
    hexByte("CrpThrGain1Sqh", 20),
    hexByte("CrpThrGain2Sql", 21),
    hexByte("CrpThrGain2Sqh", 22),
    hexByte("CrpThrGain4Sql", 23),
    hexByte("CrpThrGain4Sqh", 24),
    hexByte("CrpThrGain8Sqx", 25),
    hexByte("BpGainThr_LandThrWeight", 26),
    hexByte("CrpCntThr_LftBpsGainThr", 27),
    hexByte("HsqCorBit_LsqCorBit", 28),
    hexByte("LftCorBitAvgThr", 29),
    hexByte("SubpixCorBit_MaxGain", 30),
    hexByte("MaxShut", 31),
    hexByte("LandCntThr", 32),
    hexByte("LiftCntThr", 33),
    hexByte("CorBitHfsqThr", 34),
    hexByte("illumXledAvgThr", 35),
    hexByte("BpHfsqThr", 36),
    hexByte("HgLsqCorBit_LgLsqCorBit", 37),
    hexByte("HgLsqThr", 38),
    hexByte("Misc_G8CorBit", 39),
    hexByte("LEDInit0", 40),
    hexByte("LEDInit1", 41),
}};

// The sensor registers are image bytes 9..39 in table order, then the LED initial values.
constexpr bool sensorRegistersInOrder()
{
    // Checks 33 entries from table index 5: the 31 registers at 9..39 plus the LED values at 40
    // and 41. Any reordered or mistyped offset stops compilation at the static_assert below.
    for (int i = 0; i < engineering_fields::SensorRegisterCount + 2; ++i)
        if (Fields[std::size_t(5 + i)].offset != engineering_fields::FirstSensorRegister + i)
            return false;
    return true;
}
static_assert(sensorRegistersInOrder());

bool isHexDigit(QChar c)
{
    return c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool isDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isTextCharacter(QChar c)
{
    // Accepts 0x20..0xFF except 0x7F, so every accepted character fits the single byte writeText
    // stores for it.
    return c.unicode() >= 0x20 && c.unicode() <= 0xFF && c.unicode() != 0x7F;
}

bool allAccepted(const EngineeringField& field, const QString& text)
{
    return std::all_of(text.begin(), text.end(), [&field](QChar c) { return fieldAcceptsCharacter(field, c); });
}

// The number a field's text stands for (empty is 0), or nothing for text that is not a number of its kind.
std::optional<int> numberOf(const EngineeringField& field, const QString& text)
{
    // Hex fields go through hexFieldValue, which also caps the text at eight digits.
    if (field.kind == Kind::Hex)
        return hexFieldValue(text);
    if (text.isEmpty())
        return 0;
    // Only digits are let through, so a sign or any other character makes the text not a number.
    if (!std::all_of(text.begin(), text.end(), isDecimalDigit))
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    // ok is false when the digits overflow int, and the result is then nothing.
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString numberText(const EngineeringField& field, int value)
{
    return field.kind == Kind::Hex ? hexFieldText(value) : decimalFieldText(value);
}

std::span<std::uint8_t> copyBytes(const EngineeringField& field, ImageCopies& copies)
{
    // Identity fields use image offsets, so the identity block's own base is subtracted. Live
    // fields index the Vendor copy directly by image offset.
    if (field.store == Store::Identity)
        return std::span(copies.identity).subspan(field.offset - image::Identity.offset, field.width);
    return std::span(copies.vendor).subspan(field.offset, field.width);
}

std::span<const std::uint8_t> copyBytes(const EngineeringField& field, const ImageCopies& copies)
{
    // Shares the lookup with the mutable overload. The span is only read through the const element
    // type.
    return copyBytes(field, const_cast<ImageCopies&>(copies));
}

WriteResult writeText(const SettingTarget& target, const EngineeringField& field, const QString& text)
{
    std::span<std::uint8_t> bytes = copyBytes(field, target.copies);
    // Cleared first so a shorter text leaves zeros after it, which fieldText reads as the end.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t(0));
    // The text fits because fieldEntry refuses text field input longer than 16 characters before
    // writeEngineeringField calls this.
    for (int i = 0; i < text.size(); ++i)
        bytes[std::size_t(i)] = static_cast<std::uint8_t>(text[i].unicode());
    bool sent = true;
    for (std::size_t at = 0; at < bytes.size(); at += TextPiece) {
        // count is 3 for the pieces at 0, 3, 6, 9 and 12, and 1 for the piece at 15. byteAt pads
        // the unused bytes with zeros.
        const std::size_t count = std::min<std::size_t>(TextPiece, bytes.size() - at);
        const auto byteAt = [&](std::size_t i) { return i < count ? bytes[at + i] : std::uint8_t(0); };
        // Every piece is sent even after a failed one. sent records whether all of them succeeded.
        sent = target.memory.writeLiveBytes(static_cast<std::uint8_t>(field.offset + at), byteAt(0), byteAt(1),
                                            byteAt(2), static_cast<std::uint8_t>(count)) &&
               sent;
    }
    return sentResult(sent);
}

WriteResult writeNumber(const SettingTarget& target, const EngineeringField& field, int value)
{
    std::span<std::uint8_t> bytes = copyBytes(field, target.copies);
    // Big-endian over the width. For width 2 and value 0x1234, the bytes become 0x12 then 0x34.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * (bytes.size() - 1 - i)));
    if (field.store == Store::Identity) {
        // The identity block is stored as a whole; a mouse without an I2C stored image keeps none.
        if (target.mouseMemoryType != MemoryType::I2C)
            return WriteResult::ok();
        // The copy was already updated above, so on the non-I2C path the new code stays in the
        // identity copy even though nothing is written.
        return sentResult(target.memory.writeStored(std::uint16_t(image::Identity.offset), target.copies.identity));
    }
    // Pads to the three data bytes writeLiveBytes takes. field.width (1 or 2) tells it how many of
    // them count.
    const auto byteAt = [&](std::size_t i) { return i < bytes.size() ? bytes[i] : std::uint8_t(0); };
    return sentResult(target.memory.writeLiveBytes(static_cast<std::uint8_t>(field.offset), byteAt(0), byteAt(1),
                                                   byteAt(2), field.width));
}

} // namespace

std::span<const EngineeringField> engineeringFields()
{
    return Fields;
}

const EngineeringField* findEngineeringField(const QString& name)
{
    QString bare = name;
    // The prefix is removed regardless of case, so "EDT_vid" and "vid" both find VID.
    if (bare.startsWith(QLatin1String("edt_"), Qt::CaseInsensitive))
        bare = bare.mid(4);
    const auto found = std::find_if(Fields.begin(), Fields.end(), [&bare](const EngineeringField& field) {
        return bare.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0;
    });
    // Returns a pointer into the constant table, which stays valid for the program's whole run.
    return found == Fields.end() ? nullptr : &*found;
}

bool fieldAcceptsCharacter(const EngineeringField& field, QChar character)
{
    switch (field.kind) {
    case Kind::Hex:
        return isHexDigit(character);
    case Kind::Decimal:
        return isDecimalDigit(character);
    case Kind::Text:
        return isTextCharacter(character);
    }
    // Reached only for a Kind value outside the enum's three.
    return false;
}

QString hexFieldText(int value)
{
    // Zero and negatives show an empty field, matching hexFieldValue reading empty text as 0. A
    // value of 255 shows as FF.
    return value <= 0 ? QString() : QString::number(value, 16).toUpper();
}

QString decimalFieldText(int value)
{
    return value <= 0 ? QString() : QString::number(value);
}

std::optional<int> hexFieldValue(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // At most eight hex digits, and the value must fit a non-negative int. For example, 80000000
    // gives nothing.
    if (text.size() > 8 || !std::all_of(text.begin(), text.end(), isHexDigit))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 16);
    return ok && value <= 0x7FFFFFFF ? std::optional<int>(int(value)) : std::nullopt;
}

FieldEntry fieldEntry(const EngineeringField& field, const QString& text)
{
    // Clamped fields take longer numbers and show their limit instead; the others stop at their length.
    const bool clamped = field.kind != Kind::Text && !field.needsAllDigits;
    // Clamped fields skip the length check. For example, "FFF" in a one-byte hex field passes here
    // and is corrected to FF below. Text and id fields stop at their digit count.
    if ((!clamped && text.size() > field.digits) || !allAccepted(field, text))
        return {};
    if (field.kind == Kind::Text)
        return {std::nullopt, true};
    // Ids must be typed in full. Three digits of a four-digit VID write nothing yet.
    if (field.needsAllDigits && text.size() != field.digits)
        return {};
    const std::optional<int> value = numberOf(field, text);
    if (!value)
        return {};
    // An over-limit value yields the limit as corrected text. writeEngineeringField refuses any
    // entry carrying a correction, so only the corrected text itself is ever written.
    if (*value > field.limit)
        return {numberText(field, field.limit), true};
    return {std::nullopt, true};
}

QString fieldText(const EngineeringField& field, const ImageCopies& copies)
{
    if (field.kind != Kind::Text)
        return numberText(field, fieldValue(field, copies));
    QString text;
    for (const std::uint8_t byte : copyBytes(field, copies)) {
        // Stops at the first zero byte, so the padding is never shown.
        if (byte == 0)
            break;
        text += QChar(byte);
    }
    return text;
}

int fieldValue(const EngineeringField& field, const ImageCopies& copies)
{
    if (field.kind == Kind::Text)
        return 0;
    int value = 0;
    for (const std::uint8_t byte : copyBytes(field, copies))
        value = value << 8 | byte;
    return value;
}

WriteResult writeEngineeringField(const SettingTarget& target, const EngineeringField& field, const QString& text)
{
    const FieldEntry entry = fieldEntry(field, text);
    // Refused for text that is incomplete, not a number of the field's kind, or over the limit.
    // Only text that passes unchanged is written.
    if (!entry.writes || entry.corrected)
        return WriteResult::refusedWithKey(QStringLiteral("Str1010"), {text, QLatin1String(field.name)});
    if (field.kind == Kind::Text)
        return writeText(target, field, text);
    // numberOf succeeds here because fieldEntry already parsed the same text.
    return writeNumber(target, field, *numberOf(field, text));
}

} // namespace vkm
