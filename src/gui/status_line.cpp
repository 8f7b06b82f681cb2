/*
 * Passes each request through StatusLineRules, which return either a text to show or nothing; only
 * a returned text reaches the label.
 */
#include "gui/status_line.h"

#include <QLabel>

namespace vkm {

StatusLine::StatusLine(QLabel* label, std::chrono::milliseconds holdTime, QObject* parent)
    : QObject(parent), label_(label)
{
    holdTimer_.setSingleShot(true);
    holdTimer_.setInterval(holdTime);
    connect(&holdTimer_, &QTimer::timeout, this, [this] { show(rules_.outcomeTimeUp()); });
}

void StatusLine::showDeviceStatus(const QString& status)
{
    show(rules_.deviceStatus(status));
}

void StatusLine::showHint(const QString& text)
{
    show(rules_.hint(text));
}

void StatusLine::showOutcome(const QString& text)
{
    show(rules_.outcome(text));
    // When the rules hold an outcome, the single-shot timer asks them after holdTime what replaces
    // it; a new outcome restarts the hold.
    if (rules_.holdsOutcome())
        holdTimer_.start();
}

void StatusLine::actionStarted()
{
    show(rules_.actionStarted());
}

void StatusLine::show(const std::optional<QString>& text)
{
    if (text)
        label_->setText(*text);
}

} // namespace vkm
