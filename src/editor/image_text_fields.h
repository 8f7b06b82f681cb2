#pragma once

#include "base/toml_subset.h"
#include "image/image_layout.h"

#include <QHash>
#include <functional>
#include <optional>
#include <vector>

namespace vkm::image_text {

using Problems = std::vector<toml::Problem>;

// Which bits of each image byte have a name in the text; the rest go to the [raw] table.
using BitCoverage = std::array<std::uint8_t, image::Size>;

// Where one value of a field lies: `width` bytes (1..4, big-endian) from `offset`; a one-byte value may take
// only the bits of `mask`.
struct BitPlace {
    std::uint16_t offset = 0;
    std::uint8_t width = 1;
    std::uint8_t mask = 0xFF;
};

unsigned readPlace(const DeviceImage& image, const BitPlace& place);
void writePlace(DeviceImage& image, const BitPlace& place, unsigned value);
void coverPlace(BitCoverage& coverage, const BitPlace& place);

// How a field's stored value reads in the text. Every stored value has a text: its name when `name` gives
// one, else the value itself in hexadecimal ("0x0C"), which is always read back as it stands.
struct FieldCodec {
    unsigned rawMax = 0xFF;
    std::function<QString(unsigned raw)> name;                           // a TOML value, or empty
    std::function<std::optional<unsigned>(const toml::Value&)> fromName; // the stored value of a name
    QString expected;                                                    // what a name looks like, for messages
};

QString valueText(const FieldCodec& codec, unsigned raw);
// A stored value as the text writes it when it has no name: "0x" and `digits` upper-case digits, in quotes.
QString hexValueText(unsigned raw, int digits);

// The keys of one table as they are read: each key is taken once, and what no field took is reported as
// unknown. The table may be absent (nothing is read, nothing reported).
class TableReader {
public:
    TableReader(const toml::Table* table, Problems& problems, QHash<QString, int>* keyLines = nullptr);
    ~TableReader();
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    bool present() const { return table_ != nullptr; }
    const toml::Entry* take(const QString& key);
    void problem(int line, const QString& message) { problems_.push_back({line, message}); }
    // The stored value of `value` for a field named `key`, or nothing with the problem reported.
    std::optional<unsigned> read(const FieldCodec& codec, const QString& key, const toml::Value& value);

private:
    const toml::Table* table_;
    Problems& problems_;
    QHash<QString, int>* keyLines_;
    QList<QString> taken_;
};

// A named field: one value (a key) or several (an array), each at its place.
struct Field {
    QString key;
    std::vector<BitPlace> places; // one place: a scalar; more: an array of that many values
    const FieldCodec* codec;
};

// "key = value" (or "key = [v1, v2, ...]") with the values of `image`.
QString fieldLine(const Field& field, const DeviceImage& image);
// Reads the field from the table into `image` when the key is there.
void readField(TableReader& reader, const Field& field, DeviceImage& image);

} // namespace vkm::image_text
