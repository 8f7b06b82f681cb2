#pragma once

#include "base/language_table.h"
#include "macros/macro_name.h"

#include <QByteArray>
#include <QString>
#include <span>

namespace vkm {

// Checks of the files the macro library reads, so that a damaged file or a file of another kind is
// refused before it replaces anything. Each gives an empty text when the bytes are fine, otherwise what
// is wrong in the words of `table`.
//
// A slot is sound when its name field is empty, or holds 1..8 printable characters followed only by zero
// units, and its stream's events are all known codes ending with the end code within 256 bytes. Empty
// slots may hold anything in their stream.

// Whether a name field holds printable characters followed only by zero units (an empty field does).
bool isTextNameField(std::span<const std::uint8_t, NameFieldSize> field);

// A whole library (the library file, Export All): exactly 100 slots, every slot sound, the slots in use
// together from slot 0.
QString libraryFileProblem(const QByteArray& bytes, const LanguageTable& table);

// One macro (Export One): exactly one slot, sound and in use.
QString macroFileProblem(const QByteArray& bytes, const LanguageTable& table);

} // namespace vkm
