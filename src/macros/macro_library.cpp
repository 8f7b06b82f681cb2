/*
 * Keeps the 100-slot library in memory in step with its file. slotBytes, libraryBytes and
 * readLibraryBytes convert between the slots and the file layout. openMacroLibrary sets the file
 * path, clears the damaged mark, and then either loads a file that passes the checks or fills the
 * slots from the built-in default and writes it. Every later save goes through RefreshPCMacro,
 * which refuses while the library is marked damaged. Imports check the bytes with
 * macro_file_checks before copying them in, and exports write to the chosen path with ".bin"
 * appended.
 */
#include "macros/macro_library.h"

#include "base/file_store.h"
#include "base/resources.h"
#include "macros/macro_file_checks.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace vkm {

namespace {

const QString LibraryFileName = QStringLiteral("VKM4207x-Macro.bin");
const QString DefaultLibraryResource = QStringLiteral("PCMacroData");

// A setting such as "C:\..." is taken as a drive-letter path, and libraryFilePath then passes an
// empty text to userDataFolder instead.
bool isDriveLetterPath(const QString& path)
{
    return path.size() >= 2 && path[0].isLetter() && path[1] == u':';
}

// Copies only the bytes that are both present and fit, and leaves the rest of the destination
// untouched. From 100 input bytes at offset 16 into a 256-byte stream, 84 bytes are copied.
void copyOut(const QByteArray& bytes, std::size_t from, std::span<std::uint8_t> destination)
{
    const auto available = static_cast<std::size_t>(bytes.size());
    if (from >= available)
        return;
    const std::size_t count = std::min(destination.size(), available - from);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()) + from, count, destination.begin());
}

// The table's text of `key` about the file `source`, with a problem already told in the table's words.
Failure fileProblem(const LanguageTable& table, const QString& key, const QString& source, const QString& problem)
{
    return failure(UserText::plain(withArguments(table.text(key), {QDir::toNativeSeparators(source), problem})));
}

} // namespace

QByteArray slotBytes(const MacroSlot& slot)
{
    // The 16 name bytes come first, then the 256 stream bytes, making the 272-byte record.
    QByteArray bytes(reinterpret_cast<const char*>(slot.name.data()), NameFieldSize);
    bytes.append(reinterpret_cast<const char*>(slot.stream.data()), static_cast<qsizetype>(slot.stream.size()));
    return bytes;
}

QByteArray libraryBytes(const MacroLibrary& library)
{
    QByteArray bytes;
    bytes.reserve(LibraryFileSize);
    for (const MacroSlot& slot : library.entries)
        bytes.append(slotBytes(slot));
    return bytes;
}

void readLibraryBytes(MacroLibrary& library, const QByteArray& bytes)
{
    for (std::size_t i = 0; i < LibrarySlotCount; ++i) {
        MacroSlot& slot = library.entries[i];
        // Record i starts at i * 272, and its stream starts 16 bytes later.
        copyOut(bytes, i * LibraryRecordSize, slot.name);
        copyOut(bytes, i * LibraryRecordSize + NameFieldSize, slot.stream);
    }
}

std::size_t nextFreeSlot(const MacroLibrary& library)
{
    // Searches from the back for the last slot in use. If that is slot k, the distance from rend
    // is k + 1; if no slot is in use, find_if returns rend and the result is 0. An empty slot
    // before the last used one is never chosen.
    const auto last = std::find_if(library.entries.rbegin(), library.entries.rend(),
                                   [](const MacroSlot& slot) { return slot.inUse(); });
    return static_cast<std::size_t>(library.entries.rend() - last);
}

QStringList libraryNames(const MacroLibrary& library)
{
    QStringList names;
    for (const MacroSlot& slot : library.entries)
        if (slot.inUse())
            names.append(decodeName(slot.name));
    return names;
}

// An out-of-range slot leaves the library unchanged.
void MacroNameStrToUnicode(MacroLibrary& library, std::size_t slot, const QString& text)
{
    if (slot < LibrarySlotCount)
        library.entries[slot].name = encodeName(text);
}

QString libraryFilePath(const QString& pathSetting)
{
    return QDir(userDataFolder(isDriveLetterPath(pathSetting) ? QString() : pathSetting)).filePath(LibraryFileName);
}

Result<> openMacroLibrary(MacroLibrary& library, const QString& pathSetting, const LanguageTable& table)
{
    // The path and the damaged mark are reset on every open, before anything is read, so an
    // earlier damaged mark does not carry over.
    library.filePath = libraryFilePath(pathSetting);
    library.damaged = false;
    if (QFileInfo::exists(library.filePath)) {
        const Result<QByteArray> bytes = readWholeFile(library.filePath);
        // A read failure returns before any slot is touched.
        if (!bytes)
            return failure(bytes.message());
        if (const QString problem = libraryFileProblem(*bytes, table); !problem.isEmpty()) {
            // The slots keep their earlier content, and from now on RefreshPCMacro refuses to
            // overwrite this file.
            library.damaged = true;
            return fileProblem(table, QStringLiteral("Str1042"), library.filePath, problem);
        }
        // Only bytes that passed the checks, and so are exactly 27200 bytes long, reach this
        // point.
        readLibraryBytes(library, *bytes);
        return {};
    }
    // The default slots stay in memory even when the write that follows fails; that failure is
    // what gets returned.
    readLibraryBytes(library, loadResource(DefaultLibraryResource));
    return RefreshPCMacro(library);
}

Result<> RefreshPCMacro(const MacroLibrary& library)
{
    if (library.damaged) // "%1 is damaged and is not overwritten; import a whole library to replace it."
        return failure(UserText::fromTable(QStringLiteral("Str1077"), {QDir::toNativeSeparators(library.filePath)}));
    return writeFileAtomically(library.filePath, libraryBytes(library), AtSymlink::ReplaceLink);
}

QString exportFileName(const QString& chosenPath)
{
    // The suffix is always appended, so "a.bin" becomes "a.bin.bin".
    return chosenPath + QStringLiteral(".bin");
}

Result<> exportOneMacro(const MacroLibrary& library, std::size_t slot, const QString& chosenPath)
{
    // entries[slot] is not range-checked here, so slot must be below LibrarySlotCount.
    return writeFileAtomically(exportFileName(chosenPath), slotBytes(library.entries[slot]),
                               AtSymlink::ReplaceLinkedFile);
}

Result<> exportAllMacros(const MacroLibrary& library, const QString& chosenPath)
{
    return writeFileAtomically(exportFileName(chosenPath), libraryBytes(library), AtSymlink::ReplaceLinkedFile);
}

ImportOneResult importOneMacro(MacroLibrary& library, const QString& path, const LanguageTable& table)
{
    // Import stops once slot 98 or 99 is in use, so a single import never fills slot 99.
    if (nextFreeSlot(library) >= ImportOneSlotLimit)
        return {ImportOneResult::Outcome::LibraryFull, nextFreeSlot(library), {}};
    const Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return {ImportOneResult::Outcome::Failed, nextFreeSlot(library), bytes.message()};
    return importOneMacroBytes(library, *bytes, path, table);
}

ImportOneResult importOneMacroBytes(MacroLibrary& library, const QByteArray& bytes, const QString& source,
                                    const LanguageTable& table)
{
    using Outcome = ImportOneResult::Outcome;
    // Checked again here because bytes from standard input enter at this function directly.
    const std::size_t target = nextFreeSlot(library);
    if (target >= ImportOneSlotLimit)
        return {Outcome::LibraryFull, target, {}};
    if (const QString problem = macroFileProblem(bytes, table); !problem.isEmpty())
        return {Outcome::NoMacro, target, fileProblem(table, QStringLiteral("Str1043"), source, problem).message};
    MacroSlot imported;
    // The checks have already confirmed exactly 272 bytes, so the name and stream are copied in
    // full.
    copyOut(bytes, 0, imported.name);
    copyOut(bytes, NameFieldSize, imported.stream);
    const auto end = library.entries.begin() + static_cast<std::ptrdiff_t>(target);
    // Compares the raw 16-byte name fields of the slots before target, not decoded text as
    // library_edits.cpp does.
    if (std::any_of(library.entries.begin(), end, [&](const MacroSlot& slot) { return slot.name == imported.name; }))
        return {Outcome::AlreadyExists, target, UserText::fromTable(QStringLiteral("Str106"))};

    // The slot is set in memory before the save, and it stays set when the save fails and Failed
    // is returned.
    library.entries[target] = imported;
    if (const Result<> saved = RefreshPCMacro(library); !saved)
        return {Outcome::Failed, target, saved.message()};
    return {Outcome::Imported, target, {}};
}

Result<> importAllMacros(MacroLibrary& library, const QString& path, const LanguageTable& table)
{
    const Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return failure(bytes.message());
    return importAllMacroBytes(library, *bytes, path, table);
}

Result<> importAllMacroBytes(MacroLibrary& library, const QByteArray& bytes, const QString& source,
                             const LanguageTable& table)
{
    if (const QString problem = libraryFileProblem(bytes, table); !problem.isEmpty())
        return fileProblem(table, QStringLiteral("Str1043"), source, problem);
    // Works on a copy and assigns it only after the save succeeds, so a failed check or a failed
    // save leaves memory as it was.
    MacroLibrary replaced = library;
    readLibraryBytes(replaced, bytes);
    replaced.damaged = false; // a whole sound library replaces a damaged file
    if (const Result<> saved = RefreshPCMacro(replaced); !saved)
        return saved;
    library = replaced;
    return {};
}

} // namespace vkm
