#pragma once

#include "gui/pages/page_context.h"
#include "image/write_result.h"
#include "settings/setting_target.h"

#include <QObject>
#include <functional>

namespace vkm {

// One group of controls on a settings page, over the setting models. Its handlers write through write(),
// which does nothing while another exchange runs, holds the exchange while the model writes, and passes the
// result on to the window, which shows what the user must be told.
class SettingsPanel : public QObject {
    Q_OBJECT
public:
    SettingsPanel(QWidget* page, PageContext& context) : QObject(page), page_(page), context_(context) {}

signals:
    void resultReady(const WriteResult& result);

protected:
    QWidget* page() const { return page_; }
    PageContext& context() const { return context_; }
    SettingTarget target() const { return {context_.state.copies, context_.memory, context_.state.mouseMemoryType}; }
    int dpiLedStatus() const { return context_.layout.org().dpiLedStatus; }

    // Runs `change` inside the exchange; false when another exchange was running and nothing ran.
    bool write(const std::function<WriteResult()>& change)
    {
        const std::optional<WriteResult> result = runWrite(context_.exchange, change);
        if (result)
            emit resultReady(*result);
        return result.has_value();
    }

private:
    QWidget* page_;
    PageContext& context_;
};

} // namespace vkm
