#include "gui/page_events.h"

#include "gui/image_pair.h"
#include "gui/language_menus.h"
#include "gui/page_host.h"
#include "gui/rolling_captions.h"
#include "gui/status_line.h"
#include "gui/window_frame.h"
#include "gui/window_operations.h"
#include "session/mouse_session.h"

#include <QMouseEvent>

namespace vkm {

namespace {
bool named(const QObject* object, const char* prefix)
{
    return object->objectName().startsWith(QLatin1String(prefix));
}
} // namespace

PageEvents::PageEvents(const Parts& parts, QObject* parent) : QObject(parent), parts_(parts) {}

bool PageEvents::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    // Any press is the user's next action: an outcome on the status line no longer holds it.
    if (press)
        parts_.status.actionStarted();
    // A window that follows the pointer does so until the release, wherever it lands (the overlay too).
    if (parts_.frame.followPointer(*event))
        return true;
    // A right press on a page background, or on the overlay of a page that waits for its mouse, opens the
    // window's own menu.
    if (press && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
        (named(watched, "Img_Base_") || named(watched, "Disable_All_"))) {
        emit menusHideRequested();
        parts_.menus.popupWindowMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    if ((press || event->type() == QEvent::MouseButtonRelease) && named(watched, "Disable_All_"))
        return overlayMouseEvent(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    // A press on any page background closes the menus and moves the window.
    if (press && named(watched, "Img_Base_")) {
        emit menusHideRequested();
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            parts_.frame.startMove(*static_cast<QMouseEvent*>(event));
        return true;
    }
    // A click on a page picture closes the menus.
    if (press && named(watched, "Img_P"))
        emit menusHideRequested();
    if (auto* label = qobject_cast<CaptionLabel*>(watched)) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            parts_.captions.hover(label, event->type() == QEvent::Enter);
    }
    // The hint of the control under the pointer goes to lbl_Content.
    if (event->type() == QEvent::ToolTip) {
        if (auto* widget = qobject_cast<QWidget*>(watched))
            parts_.status.showHint(widget->toolTip());
    }
    return QObject::eventFilter(watched, event);
}

bool PageEvents::overlayMouseEvent(QWidget* overlay, QMouseEvent* event)
{
    // While an exchange runs the overlay swallows everything.
    if (parts_.session.exchange().busy() || !parts_.session.state().noDevice || event->button() != Qt::LeftButton)
        return true;
    QWidget* page = overlay->parentWidget();
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* under = page->childAt(event->position().toPoint());
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (!under || named(under, "Img_Base_")) {
        if (event->type() == QEvent::MouseButtonPress)
            parts_.frame.startMove(*event);
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return true;
    if (const QString stem = parts_.pages.barStemOf(under); !stem.isEmpty()) {
        parts_.pages.runBarAction(stem);
        return true;
    }
    if (qobject_cast<CaptionLabel*>(under) && !parts_.session.hasDeviceHandles())
        parts_.operations.showResult(WriteResult::refusedWithKey(NoDeviceMessageKey));
    return true;
}

} // namespace vkm
