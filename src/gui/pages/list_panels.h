#pragma once

#include <QStringList>

class QFrame;
class QListWidget;
class QObject;
class QWidget;

namespace vkm {

// A single-selection list named `name`; `filter` sees the presses on its items (a right click opens the
// list's context panel).
QListWidget* createPanelList(QWidget* parent, const QString& name, QObject* filter);

// A hidden context panel named `name`: its buttons, caption labels named by `buttons`, one under the other.
QFrame* createContextPanel(QWidget* parent, const QString& name, const QStringList& buttons);

} // namespace vkm
