#pragma once

#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "gui/pages/page_frame.h"
#include "image/write_result.h"
#include "settings/setting_target.h"

#include <QObject>
#include <functional>

namespace vkm {

// One group of controls on a settings page, over the setting models of the editor state, which write through
// the memory commands. Its handlers write through write(),
// which does nothing while another exchange runs, holds the exchange while the model writes, and passes the
// result on to the window, which shows what the user must be told.
class SettingsPanel : public QObject {
    Q_OBJECT
public:
    SettingsPanel(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory)
        : QObject(page), page_(page), frame_(frame), state_(state), memory_(memory)
    {
    }

signals:
    void resultReady(const WriteResult& result);

protected:
    QWidget* page() const { return page_; }
    PageFrame& frame() const { return frame_; }
    AppState& state() const { return state_; }
    MemoryCommands& memory() const { return memory_; }
    SettingTarget target() const { return {state_.copies, memory_, state_.mouseMemoryType}; }
    int dpiLedStatus() const { return frame_.layout.org().dpiLedStatus; }

    // Runs `change` inside the exchange; false when another exchange was running and nothing ran.
    bool write(const std::function<WriteResult()>& change)
    {
        const std::optional<WriteResult> result = runWrite(frame_.exchange, change);
        if (result)
            emit resultReady(*result);
        return result.has_value();
    }

private:
    QWidget* page_;
    PageFrame& frame_;
    AppState& state_;
    MemoryCommands& memory_;
};

} // namespace vkm
