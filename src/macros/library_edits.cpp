/*
 * Edits and reads the slots of the macro library for the macro list and the editor. Each edit
 * checks its slot and name, copies the whole library, changes memory, then calls saveOrRestore,
 * which writes the file through RefreshPCMacro and assigns the copy back when the write fails. On
 * the reading side, slotStreamLength steps through a slot's stream event by event, slotScript
 * turns the measured bytes into script lines, and librarySlotNamed looks a slot up by its decoded
 * name.
 */
#include "macros/library_edits.h"

#include "macros/event_lines.h"
#include "macros/macro_events.h"

#include <algorithm>

namespace vkm {

namespace {

// Saves the library, or puts `before` back and says why.
WriteResult saveOrRestore(MacroLibrary& library, const MacroLibrary& before)
{
    // RefreshPCMacro also fails while the library is marked damaged, so on a damaged library every
    // edit is undone here.
    const Result<> saved = RefreshPCMacro(library);
    if (saved)
        return WriteResult::ok();
    // Assigning the whole copy back restores every slot's name and stream, not just the one that
    // was edited.
    library = before;
    return WriteResult::refused(saved.message());
}

bool nameTaken(const MacroLibrary& library, const QString& name)
{
    // Compares decoded names as exact text. For a rename, the slot's own current name counts too,
    // so renaming a macro to its present name is refused.
    return libraryNames(library).contains(name);
}

} // namespace

WriteResult createLibraryMacro(MacroLibrary& library, const QString& name, std::size_t* slot)
{
    // nextFreeSlot gives LibrarySlotCount (100) when slot 99 is in use, and the range check below
    // skips that case.
    const std::size_t target = nextFreeSlot(library);
    if (name.isEmpty() || target >= LibrarySlotCount)
        return WriteResult::skipped();
    if (nameTaken(library, name))
        return WriteResult::refusedWithKey(DuplicateMacroKey);
    const MacroLibrary before = library;
    MacroNameStrToUnicode(library, target, name);
    if (slot)
        *slot = target;
    return saveOrRestore(library, before);
}

WriteResult renameLibraryMacro(MacroLibrary& library, std::size_t slot, const QString& name)
{
    if (name.isEmpty() || slot >= LibrarySlotCount || !library.entries[slot].inUse())
        return WriteResult::skipped();
    if (nameTaken(library, name))
        return WriteResult::refusedWithKey(DuplicateMacroKey);
    const MacroLibrary before = library;
    MacroNameStrToUnicode(library, slot, name);
    return saveOrRestore(library, before);
}

WriteResult deleteLibraryMacro(MacroLibrary& library, std::size_t slot)
{
    if (slot >= LibrarySlotCount || !library.entries[slot].inUse())
        return WriteResult::skipped();
    const MacroLibrary before = library;
    auto& entries = library.entries;
    // Moves every later slot up by one: deleting slot 2 copies slots 3..99 into 2..98. Clearing
    // the last slot afterwards keeps the slots in use together from slot 0.
    std::move(entries.begin() + std::ptrdiff_t(slot) + 1, entries.end(), entries.begin() + std::ptrdiff_t(slot));
    entries.back() = MacroSlot{};
    return saveOrRestore(library, before);
}

WriteResult compileScriptIntoSlot(MacroLibrary& library, std::size_t slot, const QStringList& script)
{
    if (slot >= LibrarySlotCount || !library.entries[slot].inUse())
        return WriteResult::skipped();
    // scriptToStream appends the end code, so the size checked here includes it. A stream over 256
    // bytes is refused before anything changes.
    const std::vector<std::uint8_t> bytes = macro::scriptToStream(script);
    if (bytes.size() > macro::MaxStreamLength)
        return WriteResult::refusedWithKey(QStringLiteral("Str103"));
    const MacroLibrary before = library;
    MacroStream& stream = library.entries[slot].stream;
    // Zeroing all 256 bytes first means no bytes from a longer earlier stream remain after the new
    // end code.
    stream.fill(0);
    std::copy(bytes.begin(), bytes.end(), stream.begin());
    return saveOrRestore(library, before);
}

int slotStreamLength(const MacroSlot& slot)
{
    // Steps from event to event. For FE 01 2C 00, the delay takes 3 bytes, the end code is at
    // position 3, and the result is 4. A stream that is only 00 gives 1.
    std::size_t position = 0;
    while (position < macro::MaxStreamLength) {
        const std::uint8_t code = slot.stream[position];
        const auto length = macro::eventLength(code);
        // An unknown code gives 0, and so does running past 256 bytes without meeting the end
        // code.
        if (!length)
            return 0;
        if (code == macro::EndCode)
            return int(position) + 1;
        position += *length;
    }
    return 0;
}

QStringList slotScript(const MacroSlot& slot)
{
    const int length = slotStreamLength(slot);
    // Both 0 (no valid stream) and 1 (only the end code) give an empty list.
    if (length <= 1)
        return {};
    return macro::streamToScript(std::span<const std::uint8_t>(slot.stream).first(std::size_t(length)));
}

std::optional<std::size_t> librarySlotNamed(const MacroLibrary& library, const QString& name)
{
    // Slots not in use are skipped. The lowest matching slot wins.
    for (std::size_t i = 0; i < LibrarySlotCount; ++i)
        if (library.entries[i].inUse() && decodeName(library.entries[i].name) == name)
            return i;
    return std::nullopt;
}

} // namespace vkm
