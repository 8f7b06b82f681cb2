#pragma once

#include "gui/pages/page_context.h"
#include "session/mouse_session.h"

#include <QObject>

class QWidget;

namespace vkm {

class StatusLine;

// The window's side of the whole-image operations (restoring a default image, saving and loading profile
// files, and whatever a page asks for) and the messages of every write: the file dialogs and questions
// before the session runs an operation, and what the user is told after it.
class WindowOperations : public QObject {
    Q_OBJECT
public:
    WindowOperations(QWidget& window, MouseSession& session, const PageContext& context, StatusLine& status);

    // Shows what the user must be told of `result`; a change made says `doneText` on the status line. A failed
    // write is first judged by reading back what it touched; when the mouse does not hold the change whole,
    // the window offers to write it again. A mouse that left during the write is shown gone first.
    void showResult(const WriteResult& result, const QString& doneText = QString());
    // Shows Str022 and says so when no mouse is read or its command or data handle is not open.
    bool refusedWithoutMouse();
    // With the menus closed; then the result.
    void runWholeImage(const WholeImageOperation& operation, const QString& doneText = QString());
    // The bar's Confirm1..3 (only with the user's yes), Save and Load.
    void restoreDefaultImage(int number);
    void saveToFile();
    void loadFromFile();

signals:
    // Before a dialog or an operation.
    void menusHideRequested();
    // A restored default image is shown on the key page.
    void keyPageWanted();

private:
    QString text(const QString& key) const;
    // Asks `question` with Confirm and Cancel; true when the user confirmed.
    bool userAgrees(const QString& question);
    void offerToWriteAgain(const SettledWrite& settled);
    QString settingsTextFilter() const;
    QString withSettingsText(const QString& filter) const;
    void loadSettingsTextFile(const QString& path);

    QWidget& window_;
    MouseSession& session_;
    const PageContext& context_;
    StatusLine& status_;
};

} // namespace vkm
