#pragma once

#include <QEvent>
#include <QKeyEvent>

namespace vkm {

// Esc pressed without Ctrl, Shift or Alt: what closes the key menu and the skinned dialogs.
inline bool isPlainEscape(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Escape &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
}

} // namespace vkm
