#pragma once

#include "gui/macro_value_dialog.h"

#include <QObject>
#include <functional>
#include <vector>

namespace vkm {

struct PageFrame;

// The macro page's value dialog (a name, a key, a delay, a move, a repeat count): while it is open an overlay
// covers the page and the lists take no clicks.
class MacroValuePrompt : public QObject {
    Q_OBJECT
public:
    MacroValuePrompt(QWidget* page, PageFrame& frame);

    // The widgets that take no clicks while the dialog is open.
    void lockWhileOpen(const std::vector<QWidget*>& widgets) { locked_ = widgets; }
    // Opens the dialog for `kind`; `apply` gets the values the user confirmed.
    void ask(MacroValueDialog::Kind kind, const std::function<void(const QString&, const QString&)>& apply);
    // The overlay covers the whole page.
    void applyLayout();

private:
    void setLocked(bool locked);

    QWidget* page_;
    PageFrame& frame_;
    QWidget* overlay_; // Disable_All_4_1
    std::vector<QWidget*> locked_;
};

} // namespace vkm
