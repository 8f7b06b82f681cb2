/*
 * Holds the table of vkm-ctl's commands. Each entry gives the words that select it, a text naming
 * its arguments and what it does, and the function that runs it. The table is built once, and the
 * returned span points into it, so the CliCommand pointers that CommandLine keeps stay valid for
 * the whole run. Entries are listed in help in this order.
 */
#include "cli/commands.h"

namespace vkm {

std::span<const CliCommand> cliCommands()
{
    // A function-local static, so the table is initialised on the first call and shared by every
    // later call. "image check" and "image defaults" share their first word, and commandOf tells
    // them apart by the second.
    static const CliCommand commands[] = {
        {{"list"}, "list                 HID interfaces of this machine, the mouse marked", runList},
        {{"info"}, "info                 device check, memory type and identity codes", runInfo},
        {{"backup"},
         "backup FILE|-        save the mouse's whole image (2048 bytes) to FILE, or - for stdout",
         runBackup},
        {{"restore"},
         "restore [--force] FILE  write a profile file to the mouse and restart it; --force writes "
         "sections that fail their checks",
         runRestore},
        {{"image", "check"}, "image check FILE     check the five sections of a profile file", runImageCheck},
        {{"image", "defaults"}, "image defaults FILE  save the shipped default image to FILE", runImageDefaults},
        {{"buttons"},
         "buttons [--set N]    the codes and names of the 36 buttons and the nine combination keys",
         runButtons},
        {{"button"},
         "button [--raw] PROFILE KEY CODE  give button KEY (1..12) of PROFILE (1..3) the key code CODE "
         "(eight hex digits); --raw takes a code that names no function",
         runButton},
        {{"dpi"}, "dpi [levels N | value LEVEL DPI | current LEVEL | colour LEVEL RRGGBB | aim DPI]", runDpi},
        {{"rate"}, "rate [125|250|500|1000]  the USB report rate (a new rate restarts the mouse)", runRate},
        {{"fire-key"}, "fire-key N [REPEAT DELAY_MS [continue|once]]  fire key N (1..3)", runFireKey},
        {{"pointer"},
         "pointer [speed 1..11 | acceleration on|off | double-click 1..11 | wheel 1..11 | one-screen on|off]...  "
         "the desktop pointer",
         runPointer},
        {{"light"},
         "light [mode NAME|N | speed 1..10 | colour N RRGGBB | profile-colour P 1..10|fixed | type RGB|Sync|NT | "
         "leds 1..8 | breathing lower|upper|lower-delay|upper-delay N]  (a new type restores the defaults)",
         runLight},
        {{"combo"},
         "combo [TOGGLE on|off [PROFILE]]  the combo functions IB_ComboKey1..8 (PROFILE: the one shown)",
         runCombo},
        {{"macros"}, "macros               onboard macros with their events, and the ten fire records", runMacros},
        {{"fire"},
         "fire [preset N 2 KEY [--left]]  the fire records and gun presets; bind preset N (1..7) to button KEY "
         "of Game Mode as the fire page's Confirm does; fire export [N] FILE writes all ten records (or record N "
         "alone) as a gun macro file, fire import FILE writes the records a gun macro file lists to the mouse",
         runFire},
        {{"export"},
         "export FILE|-        write every setting of the mouse to FILE as readable text (TOML), or - for stdout",
         runExport},
        {{"import"},
         "import FILE          check a settings text and write what differs from the mouse; nothing on a problem",
         runImport},
        {{"macro"},
         "macro list | show NAME | export NAME FILE | export-all FILE | import FILE | import-all FILE | "
         "delete NAME | add-to-mouse NAME | mouse-delete N|NAME | bind PROFILE KEY N|NAME  the macro "
         "library, and the macros on the mouse",
         runMacro},
        {{"field"},
         "field [NAME [VALUE]]  an engineering field (USB ids and text, identity codes, sensor registers, option "
         "bits); alone: every name with its offset and range",
         runField},
        {{"xdata"},
         "xdata read ADDR | write ADDR VALUE | changed  the controller's data memory (hex address and byte)",
         runXData},
        {{"doctor"},
         "doctor               why the mouse is or is not ready, with the command that fixes each problem",
         runDoctor},
    };
    // The span covers every entry, and the parser, the help texts and the option checks all walk
    // this one table.
    return commands;
}

} // namespace vkm
