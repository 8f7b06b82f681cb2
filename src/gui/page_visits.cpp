/*
 * Acts as a user would on a control: each mouse event is built at the control's middle and sent
 * straight to it with sendEvent, so its handlers run before the call returns.
 * doubleClickEngineeringLogo finds the window's logo child by object name and double-clicks it
 * several times in a row.
 */
#include "gui/page_visits.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace vkm {

namespace {
constexpr int LogoDoubleClicks = 5;

QPointF middleOf(const QWidget& control)
{
    // For a 100×40 control this gives (50, 20), in the control's own coordinates.
    return {control.width() / 2.0, control.height() / 2.0};
}
} // namespace

void clickAsUser(QWidget& control)
{
    const QPointF at = middleOf(control);
    const QPointF global = control.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &release);
}

void doubleClickAsUser(QWidget& control)
{
    const QPointF at = middleOf(control);
    QMouseEvent click(QEvent::MouseButtonDblClick, at, control.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&control, &click);
}

bool doubleClickEngineeringLogo(QWidget& window)
{
    QWidget* logo = window.findChild<QWidget*>(QStringLiteral("Img_Logo4"));
    // False when the window has no child of that name; nothing is sent.
    if (!logo)
        return false;
    for (int i = 0; i < LogoDoubleClicks; ++i)
        doubleClickAsUser(*logo);
    return true;
}

} // namespace vkm
