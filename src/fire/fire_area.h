#pragma once

#include "fire/fire_macros.h"
#include "image/write_result.h"

#include <QByteArray>
#include <vector>

namespace vkm {

struct ImageState;
class MemoryCommands;

// Split: the area copy into the name and record tables. Join: the tables back into area bytes 0..479;
// the last 32 bytes stay as they are.
void splitFireArea(FireMacros& fire, const FireArea& area);
void joinFireArea(const FireMacros& fire, FireArea& area);

// The listed names: every name field not starting 00 00 or FF FF, with the record (0..9) it names.
struct FireNameItem {
    int record = 0;
    QString name;
};
bool isFireNameEmpty(const NameField& field);
std::vector<FireNameItem> listedFireMacroNames(const FireMacros& fire);

// Writes `text` (up to 8 characters, zero-padded) into the name field of `record`.
void setFireMacroName(FireMacros& fire, int record, const QString& text);

// The rename of the recording editor: refused with the "already exists" message, nothing changed, when a
// listed record already has exactly that name.
WriteResult renameFireMacro(FireMacros& fire, int record, const QString& text);

// The defaults: names "Macro1".."Macro10" and the default records; the carried bytes are all FF.
NameField defaultFireName(int record);
FireRecord defaultFireRecord(int record);
FireArea defaultFireArea();

// Reset of the fire tables: default names, the first 24 bytes of every record zero (the last 8 kept).
// The area copy and the record lengths are left as they are.
void resetFireTables(FireMacros& fire);

// Gun macro file: its leading bytes (up to 480) replace the name and record tables in area order; a
// shorter file keeps the rest.
void readGunMacroBytes(FireMacros& fire, const QByteArray& bytes);

// Join, then (memory type I2C only) the whole area to the mouse. False when not I2C or not sent.
[[nodiscard]] bool writeFireArea(ImageState& state, FireMacros& fire, MemoryCommands& commands);

// Gun macro import: reads the file, then writes the area as above. Skipped when the mouse is not I2C,
// refused in plain words when the file cannot be read.
WriteResult importGunMacroFile(ImageState& state, FireMacros& fire, const QString& path, MemoryCommands& commands);

} // namespace vkm
