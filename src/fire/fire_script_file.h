#pragma once

#include "base/result.h"
#include "fire/fire_macros.h"

#include <QStringList>

namespace vkm {

// The fire macro script file "Fire Macro.bin": ten 4-byte fire macro codes, 40 bytes in all.

QString fireScriptFilePath(const QString& folderOverride = {});

// Loads the codes when the file exists (a shorter file gives zero codes for the entries it does not
// reach) and marks the file loaded; a missing file is normal and clears the codes. A failure when the file
// exists but cannot be read.
Result<> loadFireScriptFile(FireScripts& scripts, const QString& path);

// Writes the ten codes, replacing the file atomically.
Result<> saveFireScriptFile(const FireScripts& scripts, const QString& path);

// The listed names: "Fire Macro" + k for every entry k (1..10) that is not "00000000".
QStringList fireScriptNames(const FireScripts& scripts);

// The gun key controls of the engineering page that a script code is built from.
struct ScriptCodeChoice {
    bool colourType = false;  // script type "Enable"
    bool keepLeftKey = false; // "Enable" keeps the left key held
    int startIndex = 0;       // first record, 0..9
    int numberItem = 0;       // records - 1, 0..9
    int colourItem = 0;       // "LED Color1".."LED Colo10" = 0..9, "User Color" = 10
};

QString buildFireScriptCode(const ScriptCodeChoice& choice);

} // namespace vkm
