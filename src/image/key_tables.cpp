/*
 * Builds two 256-entry lookup tables, each once on first use: key usage to name, and virtual-key
 * code to name and usage. Both are filled from the same sources in the same order: the letters
 * first, then the shared numbered runs, then the single-entry lists. These sources do not overlap,
 * so the order changes no result. A usage that no source names keeps an empty text. A virtual key
 * that no source lists keeps "None" with usage 0.
 */
#include "image/key_tables.h"

#include <array>

namespace vkm {

namespace {

// A usage paired with its name; the name is a literal read as Latin-1 when the table is built.
struct NamedCode {
    std::uint8_t code;
    const char* name;
};

// Usages whose names are not part of a numbered run.
constexpr NamedCode SingleUsageNames[] = {
    {0x27, "0"},
    {0x28, "Enter"},
    {0x29, "Esc"},
    {0x2A, "Backspace"},
    {0x2B, "Tab"},
    {0x2C, "Space bar"},
    {0x2D, "OEM_Minus"},
    {0x2E, "OEM_Plus"},
    {0x2F, "OEM_4"},
    {0x30, "OEM_6"},
    {0x31, "OEM_5"},
    {0x33, "OEM_1"},
    {0x34, "OEM_7"},
    {0x35, "OEM_3"},
    {0x36, "OEM_Comma"},
    {0x37, "OEM_Period"},
    {0x38, "OEM_2"},
    {0x39, "Caps Lock"},
    {0x46, "Print Screen"},
    {0x47, "Scroll Lock"},
    {0x48, "Pause"},
    {0x49, "Insert"},
    {0x4A, "Home"},
    {0x4B, "Page Up"},
    {0x4C, "Delete"},
    {0x4D, "End"},
    {0x4E, "Page Down"},
    {0x4F, "Right Arrow"},
    {0x50, "Left Arrow"},
    {0x51, "Down Arrow"},
    {0x52, "Up Arrow"},
    {0x53, "Num Lock"},
    {0x54, "Divide (numeric pad)"},
    {0x55, "Multiply (numeric pad)"},
    {0x56, "Subtract (numeric pad)"},
    {0x57, "Add (numeric pad)"},
    {0x58, "Separator (numeric pad)"},
    {0x62, "0 (numeric pad)"},
    {0x63, "Decimal (numeric pad)"},
    {0x65, "Applications"},
    {0x75, "Help"},
    {0x77, "Select"},
    {0x9C, "Clear"},
    {0xC0, "Media_Next_Track"},
    {0xC1, "Media_Prev_Track"},
    {0xC2, "Media_Stop"},
    {0xC3, "Media_Play_Pause"},
    {0xC4, "Volume_Mute"},
    {0xC5, "Volume_Up"},
    {0xC6, "Volume_Down"},
    {0xC7, "Launch_Mail"},
    {0xC8, "Browser_Search"},
    {0xC9, "Browser_Home"},
    {0xCA, "Browser_Back"},
    {0xCB, "Browser_Forward"},
    {0xCC, "Browser_Stop"},
    {0xCD, "Browser_Refresh"},
    {0xCE, "Browser_Favorites"},
    {0xD1, "Launch_Media_Select"},
    {0xE0, "Left Ctrl"},
    {0xE1, "Left Shift"},
    {0xE2, "Left Alt"},
    {0xE3, "Win"},
    {0xE4, "Right Ctrl"},
    {0xE5, "Right Shift"},
    {0xE6, "Right Alt"},
    {0xE7, "Win"},
};

// A virtual-key code, its name and the usage it stands for; usage 0 marks keys with no usage, such
// as OEM_8, Launch_App1, Launch_App2 and 255.
struct CaptureEntry {
    std::uint8_t virtualKey;
    const char* name;
    std::uint8_t usage;
};

// Captured keys whose names are not part of a numbered run.
constexpr CaptureEntry SingleCaptureKeys[] = {
    {0x30, "0", 0x27},
    {0x60, "0 (numeric pad)", 0x62},
    {0x6A, "Multiply (numeric pad)", 0x55},
    {0x6B, "Add (numeric pad)", 0x57},
    {0x6C, "Separator (numeric pad)", 0x58},
    {0x6D, "Subtract (numeric pad)", 0x56},
    {0x6E, "Decimal (numeric pad)", 0x63},
    {0x6F, "Divide (numeric pad)", 0x54},
    {0x08, "Backspace", 0x2A},
    {0x09, "Tab", 0x2B},
    {0x0C, "Clear", 0x9C},
    {0x0D, "Enter", 0x28},
    {0x10, "Shift", 0xE1},
    {0x11, "Ctrl", 0xE0},
    {0x12, "Alt", 0xE2},
    {0x13, "Pause", 0x48},
    {0x14, "Caps Lock", 0x39},
    {0x1B, "Esc", 0x29},
    {0x20, "Space bar", 0x2C},
    {0x21, "Page Up", 0x4B},
    {0x22, "Page Down", 0x4E},
    {0x23, "End", 0x4D},
    {0x24, "Home", 0x4A},
    {0x25, "Left Arrow", 0x50},
    {0x26, "Up Arrow", 0x52},
    {0x27, "Right Arrow", 0x4F},
    {0x28, "Down Arrow", 0x51},
    {0x29, "Select", 0x77},
    {0x2C, "Print Screen", 0x46},
    {0x2D, "Insert", 0x49},
    {0x2E, "Delete", 0x4C},
    {0x2F, "Help", 0x75},
    {0x5B, "Left Windows", 0xE3},
    {0x5C, "Right Windows", 0xE7},
    {0x5D, "Applications", 0x65},
    {0x90, "Num Lock", 0x53},
    {0x91, "Scroll Lock", 0x47},
    {0xA0, "Left Shift", 0xE1},
    {0xA1, "Right Shift", 0xE5},
    {0xA2, "Left Ctrl", 0xE0},
    {0xA3, "Right Ctrl", 0xE4},
    {0xA4, "Left Alt", 0xE2},
    {0xA5, "Right Alt", 0xE6},
    {0xBA, "OEM_1", 0x33},
    {0xBB, "OEM_Plus", 0x2E},
    {0xBC, "OEM_Comma", 0x36},
    {0xBD, "OEM_Minus", 0x2D},
    {0xBE, "OEM_Period", 0x37},
    {0xBF, "OEM_2", 0x38},
    {0xC0, "OEM_3", 0x35},
    {0xDB, "OEM_4", 0x2F},
    {0xDC, "OEM_5", 0x31},
    {0xDD, "OEM_6", 0x30},
    {0xDE, "OEM_7", 0x34},
    {0xDF, "OEM_8", 0x00},
    {0xA6, "Browser_Back", 0xCA},
    {0xA7, "Browser_Forward", 0xCB},
    {0xA8, "Browser_Refresh", 0xCD},
    {0xA9, "Browser_Stop", 0xCC},
    {0xAA, "Browser_Search", 0xC8},
    {0xAB, "Browser_Favorites", 0xCE},
    {0xAC, "Browser_Home", 0xC9},
    {0xAD, "Volume_Mute", 0xC4},
    {0xAE, "Volume_Down", 0xC6},
    {0xAF, "Volume_Up", 0xC5},
    {0xB0, "Media_Next_Track", 0xC0},
    {0xB1, "Media_Prev_Track", 0xC1},
    {0xB2, "Media_Stop", 0xC2},
    {0xB3, "Media_Play_Pause", 0xC3},
    {0xB4, "Launch_Mail", 0xC7},
    {0xB5, "Launch_Media_Select", 0xD1},
    {0xB6, "Launch_App1", 0x00},
    {0xB7, "Launch_App2", 0x00},
    {0xFF, "255", 0x00},
};

// A numbered run of keys: `count` consecutive usages and virtual keys named prefix + number + suffix,
// numbers counting from `firstNumber`.
struct NumberedRun {
    // Usage of the run's first key; key i of the run has usage firstUsage + i.
    std::uint8_t firstUsage;
    // Virtual-key code of the same first key, so one run entry fills both tables in step.
    std::uint8_t firstVirtualKey;
    // Number of keys in the run; for example, the F13..F24 run covers usages 0x68..0x73 and
    // virtual keys 0x7C..0x87.
    int count;
    const char* prefix;
    int firstNumber;
    const char* suffix;
};

constexpr NumberedRun NumberedRuns[] = {
    {0x1E, 0x31, 9, "", 1, ""},               // 1..9
    {0x3A, 0x70, 12, "F", 1, ""},             // F1..F12
    {0x68, 0x7C, 12, "F", 13, ""},            // F13..F24
    {0x59, 0x61, 9, "", 1, " (numeric pad)"}, // 1..9 on the numeric pad
};

// Example: in the numeric-pad run, i = 2 gives "" + "3" + " (numeric pad)", that is "3 (numeric
// pad)".
QString runName(const NumberedRun& run, int i)
{
    return QLatin1String(run.prefix) + QString::number(run.firstNumber + i) + QLatin1String(run.suffix);
}

// Callers pass 0..25 only, giving "A".."Z".
QString letter(int i)
{
    return QString(QChar('A' + i));
}

// Letters take usages 0x04..0x1D. Entries that are never written stay default-constructed, so
// UsageToKeyName returns an empty text for them.
std::array<QString, 256> buildUsageNames()
{
    std::array<QString, 256> names;
    for (int i = 0; i < 26; ++i)
        names[0x04 + i] = letter(i);
    for (const NumberedRun& run : NumberedRuns)
        for (int i = 0; i < run.count; ++i)
            names[run.firstUsage + i] = runName(run, i);
    for (const NamedCode& entry : SingleUsageNames)
        names[entry.code] = QLatin1String(entry.name);
    return names;
}

std::array<CaptureKey, 256> buildCaptureKeys()
{
    std::array<CaptureKey, 256> keys;
    // Filled first so that every code not listed below, including 0, resolves to "None" with usage
    // 0.
    keys.fill(CaptureKey{QStringLiteral("None"), 0});
    for (int i = 0; i < 26; ++i)
        keys[0x41 + i] = {letter(i), static_cast<std::uint8_t>(0x04 + i)};
    for (const NumberedRun& run : NumberedRuns)
        for (int i = 0; i < run.count; ++i)
            keys[run.firstVirtualKey + i] = {runName(run, i), static_cast<std::uint8_t>(run.firstUsage + i)};
    // Several virtual keys can share one usage: both 0x10 "Shift" and 0xA0 "Left Shift" give 0xE1.
    for (const CaptureEntry& entry : SingleCaptureKeys)
        keys[entry.virtualKey] = {QLatin1String(entry.name), entry.usage};
    return keys;
}

} // namespace

QString UsageToKeyName(std::uint8_t usage)
{
    // The static local is built once, on the first call. Any uint8_t index lies inside the 256
    // entries.
    static const std::array<QString, 256> names = buildUsageNames();
    return names[usage];
}

const CaptureKey& captureKey(int virtualKey)
{
    static const std::array<CaptureKey, 256> keys = buildCaptureKeys();
    // Out-of-range codes get entry 0, which is never listed and so holds "None" with usage 0. The
    // returned reference points into static storage.
    if (virtualKey < 0 || virtualKey > 0xFF)
        return keys[0];
    return keys[static_cast<std::size_t>(virtualKey)];
}

std::uint8_t KeyIndexToUsage(int virtualKey)
{
    // Example: virtual key 0x0D (Enter) gives usage 0x28, and 0xDF (OEM_8) gives 0.
    return captureKey(virtualKey).usage;
}

} // namespace vkm
