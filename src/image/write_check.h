#pragma once

#include "device/write_journal.h"
#include "image/write_result.h"

#include <QString>
#include <vector>

namespace vkm {

class HidLink;
class MemoryCommands;

// A part of the image as a message names it: a language key and the number it takes, if any.
struct ImagePart {
    QString key;
    QString number;
    bool operator==(const ImagePart&) const = default;
};

// What the mouse holds after a write that failed, learnt by reading back every range the write touched.
struct WrittenState {
    enum class Outcome {
        Landed,       // every byte the write meant to store is there
        NotLanded,    // the touched parts are whole but do not hold the change
        Inconsistent, // some parts hold a mix the mouse will not accept (`inconsistentParts`)
        Unknown,      // the mouse could not be read back
    };
    Outcome outcome = Outcome::Landed;
    std::vector<ImagePart> inconsistentParts;
    std::vector<ImagePart> unchangedParts; // whole, but without the change
    bool anyLanded = false;                // some part took its share of the change
};

// Reads back what `journal` wrote and compares. A checksummed section that does not hold the change counts
// as unchanged while its checksum is right and as inconsistent otherwise; any other area that holds only
// part of the change is inconsistent unless none of it was accepted.
WrittenState checkWrittenState(MemoryCommands& memory, const std::vector<WriteJournal::Entry>& journal);

// The names of parts, in the chosen language, joined for a message.
QString partNames(const std::vector<ImagePart>& parts, const LanguageTable& table);

// Where a failed write's message ends up: in the window (which can write again) or on the command line.
enum class WriteRepair { WriteAgainButton, CommandLine };

struct SettledWrite {
    WriteResult result;
    bool writingAgainHelps = false; // the mouse answers and does not hold the change whole
};

// The result to show for `result` once the mouse was read back. A Failed result becomes Done when the
// whole change landed (with a note in `message`); otherwise its message says why the write failed (in the
// user's words), what the mouse holds now and how to repair it. Other results come back as they are.
SettledWrite settleFailedWrite(const WriteResult& result, MemoryCommands& memory,
                               const std::vector<WriteJournal::Entry>& journal, const LanguageTable& table,
                               WriteRepair repair);

// Why the last exchange on the link failed, in the user's words, with the driver's text where it gave one.
QString linkFailureText(const HidLink& link, const LanguageTable& table);

} // namespace vkm
