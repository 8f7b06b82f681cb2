#pragma once

#include "image/write_result.h"
#include "macros/macro_library.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vkm {

// Changes of the macro library made from the PC macro list and the macro editor. Each rewrites the library
// file; when that fails, memory is put back as it was and the result carries the reason, so memory and
// file always agree.

// "This macro already exists".
inline const QString DuplicateMacroKey = QStringLiteral("Str106");

// Gives a new macro the name `name` in the next free slot; its stream is left as it is until recording
// fills it. Refused with Str106 when a macro of that name exists (names compare exactly); skipped for an
// empty name or a full library. `slot` gets the new slot.
WriteResult createLibraryMacro(MacroLibrary& library, const QString& name, std::size_t* slot = nullptr);

// Renames the macro of slot `slot`; refused with Str106 when any macro, itself included, has that name.
WriteResult renameLibraryMacro(MacroLibrary& library, std::size_t slot, const QString& name);

// Removes slot `slot`; the later slots move up one and the last slot is cleared.
WriteResult deleteLibraryMacro(MacroLibrary& library, std::size_t slot);

// Encodes an event script into the stream of slot `slot` (the rest of its 256 bytes cleared).
WriteResult compileScriptIntoSlot(MacroLibrary& library, std::size_t slot, const QStringList& script);

// The length of the slot's stream (end code included) as the editor measures it: 0 when no end code is
// met, 1 for an empty macro.
int slotStreamLength(const MacroSlot& slot);

// The script a slot shows, or an empty list for an empty macro.
QStringList slotScript(const MacroSlot& slot);

// The slot with this name, if any.
std::optional<std::size_t> librarySlotNamed(const MacroLibrary& library, const QString& name);

} // namespace vkm
