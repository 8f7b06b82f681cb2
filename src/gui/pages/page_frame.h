#pragma once

#include "base/language_table.h"
#include "editor/image_changes.h"
#include "gui/window_layout.h"
#include "session/session_exchange.h"

#include <QFont>
#include <functional>

class QObject;

namespace vkm {

// What every page and panel works with whatever it shows: the layout in force and the language set's texts
// and font, the exchange guard its writes run in, and the feed of image changes it refreshes on. The models
// and services a page changes it takes in its own constructor. The host owns all of them and outlives its
// pages.
struct PageFrame {
    // Calls `handler` with each change of the editor's copies for as long as `receiver` lives.
    using ChangeFeed = std::function<void(QObject& receiver, std::function<void(ImageChanges)> handler)>;

    WindowLayout& layout;
    const int& languageSet; // the language set in force
    SessionExchange& exchange;
    ChangeFeed followChanges;

    // Text of a language key in the set in force.
    QString text(const QString& key) const { return table().text(key); }
    const LanguageTable& table() const { return languageTable(languageSet); }
    // The font the language table names, mapped to an installed font.
    QString fontName() const { return text(QStringLiteral("FontName")); }
    QFont tableFont() const { return layout.fontFor(fontName()); }
};

} // namespace vkm
