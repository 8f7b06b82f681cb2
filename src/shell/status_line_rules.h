#pragma once

#include <QString>
#include <optional>

namespace vkm {

// What the status line under the pages shows. Three sources write to it: the window's device status
// (looking, reading, none found), the hint of the control under the pointer, and the outcome of the user's
// last action. An outcome holds the line until the user's next action or until its time is up, so that the
// hints of the controls the pointer passes on its way do not wipe it before it was read; then the line
// shows the device status again. A change of the device status always shows. Each call returns the text
// the line shows from now on, or nothing when the line stays as it is.
class StatusLineRules {
public:
    std::optional<QString> deviceStatus(const QString& status);
    std::optional<QString> hint(const QString& text);
    std::optional<QString> outcome(const QString& text);
    // The user clicked something.
    std::optional<QString> actionStarted() { return releaseOutcome(); }
    std::optional<QString> outcomeTimeUp() { return releaseOutcome(); }
    bool holdsOutcome() const { return holding_; }

private:
    std::optional<QString> releaseOutcome();

    QString deviceStatus_;
    bool holding_ = false;
};

} // namespace vkm
