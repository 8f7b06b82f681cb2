#pragma once

#include "shell/status_line_rules.h"

#include <QObject>
#include <QTimer>
#include <chrono>

class QLabel;

namespace vkm {

// The window's status line (`lbl_Content`) as StatusLineRules decide it; an outcome holds the line for
// `holdTime` at most.
class StatusLine : public QObject {
    Q_OBJECT
public:
    StatusLine(QLabel* label, std::chrono::milliseconds holdTime, QObject* parent);

    void showDeviceStatus(const QString& status);
    void showHint(const QString& text);
    // The outcome of the user's action, in the user's words.
    void showOutcome(const QString& text);
    void actionStarted();

private:
    void show(const std::optional<QString>& text);

    QLabel* label_;
    StatusLineRules rules_;
    QTimer holdTimer_;
};

} // namespace vkm
