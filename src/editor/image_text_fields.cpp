/*
 * Moves values between a device image and TOML text. A BitPlace finds masked bits or big-endian
 * bytes in the image, a FieldCodec turns a stored value into text and back, and a Field joins a
 * key, its places and one codec. fieldLine writes a key from the image. readField takes the key
 * through a TableReader, which checks each value against the codec and collects problems. When
 * destroyed, a TableReader reports every key it never handed out as unknown.
 */
#include "editor/image_text_fields.h"

#include <bit>

namespace vkm::image_text {

namespace {

// The position of the mask's lowest set bit: 0x30 gives 4, so a stored value sits shifted up into
// the mask.
unsigned shiftOf(std::uint8_t mask)
{
    return unsigned(std::countr_zero(unsigned(mask)));
}

// A "0x..." text: the stored value itself.
std::optional<unsigned> hexValue(const toml::Value& value)
{
    // Accepts only "0x" followed by one to eight digits (3..10 characters), so the value fits an
    // unsigned; any other value goes to the codec's names.
    if (value.kind != toml::Value::Kind::String || !value.string.startsWith(QLatin1String("0x")) ||
        value.string.size() < 3 || value.string.size() > 10)
        return std::nullopt;
    bool ok = false;
    const unsigned raw = value.string.mid(2).toUInt(&ok, 16);
    return ok ? std::optional<unsigned>(raw) : std::nullopt;
}

QString tableKeyPath(const toml::Table* table, const QString& key)
{
    return table->name.isEmpty() ? key : table->name + u'.' + key;
}

} // namespace

unsigned readPlace(const DeviceImage& image, const BitPlace& place)
{
    // A one-byte place reads only its mask bits, shifted down: byte 0x5A with mask 0xF0 gives 5.
    // Wider places are read big-endian, so bytes 12 34 give 0x1234.
    if (place.width == 1)
        return (image[place.offset] & place.mask) >> shiftOf(place.mask);
    unsigned value = 0;
    for (unsigned i = 0; i < place.width; ++i)
        value = value << 8 | image[place.offset + i];
    return value;
}

void writePlace(DeviceImage& image, const BitPlace& place, unsigned value)
{
    if (place.width == 1) {
        // Bits outside the mask keep their values, and bits of value that do not fit the mask are
        // cut off: value 5 with mask 0xF0 turns byte 0x3A into 0x5A.
        const std::uint8_t bits = std::uint8_t(value << shiftOf(place.mask)) & place.mask;
        image[place.offset] = std::uint8_t((image[place.offset] & ~place.mask) | bits);
        return;
    }
    // Fills from the last byte backwards, eight bits at a time, so 0x1234 at width 2 stores 12 34;
    // bits above the width are dropped.
    for (unsigned i = place.width; i-- > 0; value >>= 8)
        image[place.offset + i] = std::uint8_t(value);
}

void coverPlace(BitCoverage& coverage, const BitPlace& place)
{
    // One-byte places are ORed in, so fields that share a byte, such as two nibbles, add up; wider
    // places mark whole bytes.
    if (place.width == 1)
        coverage[place.offset] |= place.mask;
    else
        for (unsigned i = 0; i < place.width; ++i)
            coverage[place.offset + i] = 0xFF;
}

QString valueText(const FieldCodec& codec, unsigned raw)
{
    const QString name = codec.name(raw);
    if (!name.isEmpty())
        return name;
    // An unnamed value gets as many digits as rawMax needs: rawMax 0xFFFF gives four, so 12 is
    // written "0x000C".
    return hexValueText(raw, codec.rawMax > 0xFFFF ? 8 : codec.rawMax > 0xFF ? 4 : 2);
}

QString hexValueText(unsigned raw, int digits)
{
    return QStringLiteral("\"0x%1\"").arg(QStringLiteral("%1").arg(raw, digits, 16, QLatin1Char('0')).toUpper());
}

TableReader::TableReader(const toml::Table* table, Problems& problems, QHash<QString, int>* keyLines)
    : table_(table), problems_(problems), keyLines_(keyLines)
{
}

TableReader::~TableReader()
{
    // Unknown keys are reported only here, so a reader must stay alive until every field of its
    // table has been taken.
    if (!table_)
        return;
    for (const toml::Entry& entry : table_->entries)
        if (!taken_.contains(entry.key))
            problem(entry.line, table_->name.isEmpty()
                                    ? QStringLiteral("Unknown key \"%1\".").arg(entry.key)
                                    : QStringLiteral("Unknown key \"%1\" in [%2].").arg(entry.key, table_->name));
}

const toml::Entry* TableReader::take(const QString& key)
{
    if (!table_)
        return nullptr;
    const toml::Entry* entry = table_->find(key);
    if (entry) {
        taken_.append(key);
        if (keyLines_)
            keyLines_->insert(tableKeyPath(table_, key), entry->line);
    }
    return entry;
}

std::optional<unsigned> TableReader::read(const FieldCodec& codec, const QString& key, const toml::Value& value)
{
    // A hex text is the stored value itself and is checked only against rawMax, so it may hold
    // values that no name covers; any other value must be a name the codec knows.
    if (const std::optional<unsigned> raw = hexValue(value)) {
        if (*raw <= codec.rawMax)
            return raw;
        problem(value.line, QStringLiteral("%1: %2 does not fit the field (at most 0x%3).")
                                .arg(key, value.string)
                                .arg(codec.rawMax, 0, 16));
        return std::nullopt;
    }
    if (const std::optional<unsigned> raw = codec.fromName(value))
        return raw;
    problem(value.line, QStringLiteral("%1: %2 is not %3.").arg(key, toml::shown(value), codec.expected));
    return std::nullopt;
}

QString fieldLine(const Field& field, const DeviceImage& image)
{
    QStringList values;
    for (const BitPlace& place : field.places)
        values << valueText(*field.codec, readPlace(image, place));
    const QString value = field.places.size() == 1 ? values.front() : u'[' + values.join(QLatin1String(", ")) + u']';
    return field.key + QLatin1String(" = ") + value;
}

void readField(TableReader& reader, const Field& field, DeviceImage& image)
{
    const toml::Entry* entry = reader.take(field.key);
    // A missing key leaves the image bytes as they were.
    if (!entry)
        return;
    const toml::Value& value = entry->value;
    if (field.places.size() == 1) {
        if (const std::optional<unsigned> raw = reader.read(*field.codec, field.key, value))
            writePlace(image, field.places.front(), *raw);
        return;
    }
    // A value of the wrong kind or length writes nothing. Inside an array of the right size each
    // item is read on its own, so a bad item is reported and skipped while the others are still
    // written.
    if (value.kind != toml::Value::Kind::Array || std::size_t(value.items.size()) != field.places.size()) {
        reader.problem(value.line,
                       QStringLiteral("%1: give an array of %2 values.").arg(field.key).arg(field.places.size()));
        return;
    }
    for (std::size_t i = 0; i < field.places.size(); ++i)
        if (const std::optional<unsigned> raw = reader.read(*field.codec, field.key, value.items[qsizetype(i)]))
            writePlace(image, field.places[i], *raw);
}

} // namespace vkm::image_text
