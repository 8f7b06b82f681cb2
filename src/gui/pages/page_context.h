#pragma once

#include "gui/pages/page_frame.h"
#include "gui/window_layout.h"
#include "session/mouse_session.h"

namespace vkm {

// What the window holds for its pages: the mouse session and the layout in force. The page table hands each
// page the frame and only the models and services that page uses. The host owns all of them and outlives
// its pages.
struct PageContext {
    MouseSession& session;
    WindowLayout& layout;
    AppState& state = session.state();
    PageFrame frame{layout, state.setNumber, session.exchange(),
                    [&session = session](QObject& receiver, std::function<void(ImageChanges)> handler) {
                        QObject::connect(&session, &MouseSession::imageChanged, &receiver, std::move(handler));
                    }};

    // Text of a language key in the set in force.
    QString text(const QString& key) const { return frame.text(key); }
    const LanguageTable& table() const { return frame.table(); }
    QFont tableFont() const { return frame.tableFont(); }
};

} // namespace vkm
