#include "shell/status_line_rules.h"

namespace vkm {

std::optional<QString> StatusLineRules::deviceStatus(const QString& status)
{
    // Only a change reaches the line, so the hints and outcomes shown between ticks stay readable.
    if (status == deviceStatus_)
        return std::nullopt;
    deviceStatus_ = status;
    holding_ = false;
    return status;
}

std::optional<QString> StatusLineRules::hint(const QString& text)
{
    if (holding_ || text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> StatusLineRules::outcome(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    holding_ = true;
    return text;
}

std::optional<QString> StatusLineRules::releaseOutcome()
{
    if (!holding_)
        return std::nullopt;
    holding_ = false;
    return deviceStatus_;
}

} // namespace vkm
