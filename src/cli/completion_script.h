#pragma once

#include <QString>

namespace vkm {

// The completion scripts of vkm-ctl for bash and zsh, made from the command table: the options, the
// commands, and what each command takes at each argument position.
QString bashCompletion();
QString zshCompletion();

} // namespace vkm
