#pragma once

#include "cli/commands.h"

namespace vkm {

// The texts vkm-ctl prints about itself, all made from the command table.

// `vkm-ctl --help`: the synopsis, the options every command takes and one line per command.
QString overviewHelp();

// `vkm-ctl COMMAND --help`: the command's usage, what it does, its own options and its --json object.
QString commandHelp(const CliCommand& command);

// "vkm-ctl [OPTIONS] backup FILE|-"
QString usageLine(const CliCommand& command);

// "--set N", "--emulate[=STATE.bin]", "--force"
QString optionText(const CliOption& option);

// "the USB report rate" -> "The USB report rate."
QString sentence(const char* text);

} // namespace vkm
