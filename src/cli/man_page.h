#pragma once

#include <QString>

namespace vkm {

// The man page vkm-ctl(1): `templateText` (packaging/man/vkm-ctl.1.in) with its marker lines
// `.\" @GLOBAL_OPTIONS@`, `.\" @COMMANDS@` and `.\" @JSON_SHAPES@` replaced by entries made from the
// command table.
QString manPage(const QString& templateText);

// Plain text as troff text: backslashes and minus signs escaped, no line taken for a request.
QString troffText(const QString& text);

} // namespace vkm
