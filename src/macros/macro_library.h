#pragma once

#include "base/language_table.h"
#include "base/result.h"
#include "macros/onboard_macros.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace vkm {

// The macro library: 100 slots of a name field and a 256-byte event stream, in memory and in the file
// "VKM4207x-Macro.bin" (the slots back to back, 272 bytes each, no header). Slots in use (name field not
// starting 00 00) are kept together from slot 0.
inline constexpr std::size_t LibrarySlotCount = 100;
inline constexpr std::size_t LibraryRecordSize = NameFieldSize + macro::MaxStreamLength;
inline constexpr std::size_t LibraryFileSize = LibrarySlotCount * LibraryRecordSize;
inline constexpr std::size_t ImportOneSlotLimit = 99;
static_assert(LibraryRecordSize == 272 && LibraryFileSize == 27200);

struct MacroSlot {
    NameField name{};
    MacroStream stream{};
    bool inUse() const { return !isNameFieldEmpty(name); }
};

struct MacroLibrary {
    std::array<MacroSlot, LibrarySlotCount> entries{};
    QString filePath;     // where openMacroLibrary found or created the library file
    bool damaged = false; // the file failed its checks at load: it is kept, never overwritten by a save
};

// --- The slots as bytes ---

// The record of one slot (272 bytes) and the whole library in the file layout.
QByteArray slotBytes(const MacroSlot& slot);
QByteArray libraryBytes(const MacroLibrary& library);

// Reads the slots from `bytes` in the file layout; slots that `bytes` does not reach (or reaches only in
// part) keep the rest of their content, bytes beyond the last slot are ignored.
void readLibraryBytes(MacroLibrary& library, const QByteArray& bytes);

// --- Slots in use ---

// Where the next new or imported macro goes: the slot after the last one in use.
std::size_t nextFreeSlot(const MacroLibrary& library);
// The names of the slots in use, in slot order (the PC macro list).
QStringList libraryNames(const MacroLibrary& library);
// Writes `text` (up to 8 characters) into the name field of `slot`.
void MacroNameStrToUnicode(MacroLibrary& library, std::size_t slot, const QString& text);

// --- The library file ---

// The library file in the user's data folder, or in `pathSetting` (the layout's Path) when that names a
// folder of this system; a drive-letter path such as the shipped "C:\" is not one here.
QString libraryFilePath(const QString& pathSetting);

// Loads the library from its file; when the file does not exist, fills the slots from the default library
// and creates the file. A failure when the file could not be read or created, or fails the library
// checks (macro_file_checks.h), whose problems are told in the words of `table`; the slots then keep what had been read
// or set, and a damaged file is marked so that no save overwrites it.
Result<> openMacroLibrary(MacroLibrary& library, const QString& pathSetting, const LanguageTable& table);

// Rewrites the whole library file from memory, atomically. On failure the file is unchanged and memory
// keeps its content. A library whose file was found damaged is never saved over it.
Result<> RefreshPCMacro(const MacroLibrary& library);

// --- Export and import ---

// The name an exported file gets: the chosen name with ".bin" appended.
QString exportFileName(const QString& chosenPath);

// Writes slot `slot` (below LibrarySlotCount) or the whole library to exportFileName(chosenPath).
Result<> exportOneMacro(const MacroLibrary& library, std::size_t slot, const QString& chosenPath);
Result<> exportAllMacros(const MacroLibrary& library, const QString& chosenPath);

struct ImportOneResult {
    enum class Outcome { Imported, LibraryFull, AlreadyExists, NoMacro, Failed } outcome;
    std::size_t slot = 0; // where it went, when imported
    UserText message;     // why it was not imported
};

// Imports a single-macro file into the next free slot and saves the library. Does nothing while 99 or
// more slots are in use; refuses a name already in the library and a file that fails the macro checks
// (told in the words of `table`).
ImportOneResult importOneMacro(MacroLibrary& library, const QString& path, const LanguageTable& table);
// The same for bytes already read (standard input); `source` names them in messages.
ImportOneResult importOneMacroBytes(MacroLibrary& library, const QByteArray& bytes, const QString& source,
                                    const LanguageTable& table);

// Replaces the library by a library file and saves it. A file that fails the library checks, or that
// cannot be saved, changes nothing; the checks' problems are told in the words of `table`.
Result<> importAllMacros(MacroLibrary& library, const QString& path, const LanguageTable& table);
Result<> importAllMacroBytes(MacroLibrary& library, const QByteArray& bytes, const QString& source,
                             const LanguageTable& table);

} // namespace vkm
