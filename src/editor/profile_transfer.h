#pragma once

#include "device/accepted_codes.h"
#include "image/write_result.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vkm {

struct AppState;
class MemoryCommands;

// The file a save writes: the chosen name with ".bin" appended when it does not end in it already, so the
// file the save dialog asked to replace is the file written ("old.bin" stays "old.bin").
QString profileFileName(const QString& chosenName);

// Btn_Save_0Click once a name was chosen: reads the mouse again into the editor (key-code texts and pages
// follow) and writes the freshly read image to profileFileName(chosenName). Refused with Str022 when a
// device handle is not open, with Str870 when the mouse keeps no stored image (not I2C), with Str871 when it
// cannot be read, and in plain words when the file cannot be written (an existing file is then left as it was).
WriteResult saveProfileFile(AppState& state, MemoryCommands& memory, const QString& chosenName,
                            const WriteCallbacks& callbacks);

// What loading a profile file needs to know besides the file: the identity codes the device check accepts,
// whether the user agrees to write a file whose sections fail their checks (given their names, such as
// "Vendor, Profile2"), and whether the user agrees to replace every setting of the mouse with a sound file.
// Without `confirmInvalidSections` such a file is refused; without `confirmReplace` a sound file is written
// unasked. A file with failing sections asks only the first question, which already asks to write it.
struct ProfileLoadChecks {
    AcceptedCodes accepted;
    std::function<bool(const QString& invalidSections)> confirmInvalidSections;
    std::function<bool()> confirmReplace;
};

// Btn_Load_0Click once a file was chosen: refused with Str022 when a device handle is not open, with
// "Loading .bin is error!" when the file lacks the I2C marker, with Str870 when the mouse keeps no
// stored image, and in plain words when the file cannot be read, is not a whole image, carries foreign identity codes,
// or has sections that fail their checks and the user does not confirm them, or when the user does not agree to replace
// the mouse's settings (then skipped, without a message); a refused file changes neither the editor nor the mouse.
// Otherwise the file becomes the image buffer and goes through writeWholeImage, which writes it unchanged and restarts
// the mouse. The write suppression flag is clear afterwards.
WriteResult loadProfileFile(AppState& state, MemoryCommands& memory, const QString& path,
                            const ProfileLoadChecks& checks, const WriteCallbacks& callbacks);

// The settings text (editor/image_text.h) is offered beside the profile files: a name ending in ".toml"
// names one.
bool isSettingsTextName(const QString& name);
// The name a settings text is saved under: the chosen name, with ".toml" added unless it ends so.
QString settingsTextFileName(const QString& chosenName);

// Reads the mouse again and writes its settings as text to `path`, replacing the file only when complete.
// Refused as saveProfileFile is.
WriteResult saveSettingsText(AppState& state, MemoryCommands& memory, const QString& path,
                             const WriteCallbacks& callbacks);

// A settings text to load: where it is, the left-button rule of the game mode (see importImageText), the
// question asked with the settings that would change, named in the user's words (without it they are
// written unasked), and where those names go for the caller to tell (may be null).
struct SettingsTextLoad {
    QString path;
    int modeBCheckLeftKey = 1;
    std::function<bool(const QStringList& changes)> confirmChanges;
    QStringList* changes = nullptr;
};

// Imports the settings text at `load.path` into the mouse read into `state`: with any problem of the text,
// every one is named with its line and nothing is written; a text that changes nothing writes nothing; a
// change the user declines is skipped. Otherwise what differs from the mouse is written and the pages are
// refreshed, and a changed report rate restarts the mouse.
WriteResult loadSettingsText(AppState& state, MemoryCommands& memory, const SettingsTextLoad& load,
                             const WriteCallbacks& callbacks);

} // namespace vkm
