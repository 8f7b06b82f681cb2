#pragma once

#include "base/ini_text.h"

#include <QByteArray>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace vkm {

// A layout colour: red, green and blue parts, each 0..255.
struct RgbColor {
    int red = 0;
    int green = 0;
    int blue = 0;

    // The packed form R + 256 G + 65536 B.
    constexpr int value() const { return red + 256 * green + 65536 * blue; }
    static constexpr RgbColor fromValue(int value) { return {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF}; }
    friend constexpr bool operator==(const RgbColor&, const RgbColor&) = default;
};

// The page-1 key label that the layout keys Key<layoutKey>_Enable/_X/_Y place (layoutKey 1..12): the layout
// numbers the labels 1, 4, 7, 2, 5, 8, 3, 6, 9..12. Gives 0 for a number outside 1..12.
constexpr int keyLabelOfLayoutKey(int layoutKey)
{
    constexpr int labels[12] = {1, 4, 7, 2, 5, 8, 3, 6, 9, 10, 11, 12};
    return layoutKey >= 1 && layoutKey <= 12 ? labels[layoutKey - 1] : 0;
}

// A layout value as a decimal integer: an optional sign and one or more digits 0..9 that fit an int, nothing
// else (no blanks, no hexadecimal). Empty when the text is not such a number.
std::optional<int> parseLayoutInteger(QStringView text);

// Problems met while reading layout keys. Each key of each section is reported once for the life of the
// object, however often the layout is applied; the owner prints the messages.
class LayoutWarnings {
public:
    // Records "layout [section] key: problem" unless this section and key were already reported.
    void report(const QString& section, const QString& key, const QString& problem);
    // Every recorded message, in the order of reporting.
    const QStringList& messages() const { return messages_; }
    // Writes the messages recorded since the last call to stderr, one a line.
    void flushToStderr();

private:
    QSet<QString> reported_;
    QStringList messages_;
    qsizetype flushed_ = 0;
};

// The lines of a layout resource (UTF-8; a leading byte-order mark is skipped; lines end with CR LF, LF or CR)
// parsed as an INI text.
IniDocument parseLayoutText(const QByteArray& bytes);
// The layout resource ORG<setNumber> parsed, when first asked for, and kept; any thread may ask. An empty document
// for a number outside 1..3.
const IniDocument& shippedLayoutDocument(int setNumber);

// Reads the keys of one layout section. A key that is missing or not a decimal integer is reported to the
// warnings (when given) and the caller's fallback is used, so one bad key never stops the rest of a layout.
class LayoutSection {
public:
    LayoutSection(IniDocument document, QString sectionName, LayoutWarnings* warnings = nullptr);
    // The section "org<setNumber>" of the resource ORG<setNumber>.
    static LayoutSection load(int setNumber, LayoutWarnings* warnings = nullptr);

    const QString& name() const { return section_; }
    bool contains(const QString& key) const { return document_.contains(section_, key); }

    // The key's integer value, or `fallback` (reported) when the key is missing or malformed.
    int integer(const QString& key, int fallback) const;
    // Whether the key `<name>_Enable` is exactly 1; a missing or malformed key reads as not enabled.
    bool enabled(const QString& name) const;
    // The keys `<name>_X` and `<name>_Y`; each missing or malformed one takes its part of `fallback`.
    QPoint position(const QString& name, QPoint fallback = {}) const;
    // Where a control goes whose layout gives it no place: out of the window's sight.
    static constexpr QPoint OffScreen{9000, 9000};
    // The keys `<name>_R`, `<name>_G`, `<name>_B`; a part outside 0..255 is reported and clamped, a missing or
    // malformed one takes its part of `fallback`.
    RgbColor color(const QString& name, RgbColor fallback = {}) const;

private:
    void report(const QString& key, const QString& problem) const;

    IniDocument document_;
    QString section_;
    LayoutWarnings* warnings_;
};

// The program-wide switches of the section [org], read once at start. Missing or malformed keys take the
// values shown here.
struct OrgSettings {
    bool webEnabled = false;     // Web_Enable is 1: the web buttons open `web`
    QString web;                 // Web: the support address
    QPoint webPosition{9700, 4}; // Web_X, Web_Y: the web buttons
    int revManuId = 0;           // Rev_Manu_ID: a second vendor id accepted from the device
    int revProId = 0;            // Rev_Pro_ID: a second product id accepted from the device
    QString path;                // Path: macro library folder; empty means the user's data folder
    bool rollCaptions = true;    // TR_Enable is 1: hovered captions roll
    bool gunDisplay = false;     // GD_Enable is 1: fire macros offered in Game Mode
    int dpiLedStatus = 1;        // DPILED_Status: 1 slot style, 0 progress bar
    int gun6Num = 2;             // Gun6_Num, brought into 1..2
    int gun7Num = 3;             // Gun7_Num, brought into 1..3
    int numOrder = 0;            // Num_Order, brought into 0..1
    int modeBCheckLeftKey = 1;   // ModeBCheckLeftKey, brought into 0..1
};

// The [org] section of a parsed layout text.
OrgSettings readOrgSettings(const IniDocument& document, LayoutWarnings* warnings = nullptr);
// The [org] section of the resource ORG.
OrgSettings loadOrgSettings(LayoutWarnings* warnings = nullptr);

} // namespace vkm
