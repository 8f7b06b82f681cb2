#pragma once

#include "base/language_table.h"
#include "editor/app_state.h"
#include "gui/window_layout.h"
#include "session/mouse_session.h"

#include <QFont>

namespace vkm {

// What every page works with: the mouse session (its editor state, memory commands and exchange guard) and
// the layout in force. The host owns all of them and outlives its pages.
struct PageContext {
    MouseSession& session;
    WindowLayout& layout;
    AppState& state = session.state();
    MemoryCommands& memory = session.memory();
    SessionExchange& exchange = session.exchange();

    // Text of a language key in the set in force.
    QString text(const QString& key) const { return languageTable(state.setNumber).text(key); }
    const LanguageTable& table() const { return languageTable(state.setNumber); }
    // The font the language table names, mapped to an installed font.
    QString fontName() const { return text(QStringLiteral("FontName")); }
    QFont tableFont() const { return layout.fontFor(fontName()); }
};

} // namespace vkm
