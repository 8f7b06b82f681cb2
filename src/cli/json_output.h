#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

namespace vkm {

// The machine-readable output of vkm-ctl (--json), one convention for every command that prints:
// - a command that did its work writes exactly one JSON object to stdout (indented, then a newline) and
//   nothing else, also when its exit status reports a finding (image check of a file with a wrong section);
//   a command that could not do its work writes nothing to stdout, its reason in plain words to stderr, and
//   exits as without --json (1 failed, 2 wrong arguments);
// - keys are lowerCamelCase English words; a key keeps its name and meaning once released, new keys may be
//   added;
// - counts, numbers, lengths and offsets are JSON numbers; USB ids, versions and key function codes are
//   strings of upper-case hexadecimal digits exactly as the text output prints them ("1BCF", "0100",
//   "01010100"); names and messages are strings in the language set chosen with --set;
// - lists are arrays of objects in the order the text output prints them, each carrying its 1-based
//   "number" where the text output numbers its lines.
void printJson(QTextStream& out, const QJsonObject& document);

// "1BCF": a value as upper-case hexadecimal digits, zero-padded to `digits`.
QString hexDigits(unsigned value, int digits);

} // namespace vkm
