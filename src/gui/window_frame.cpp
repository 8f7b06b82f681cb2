#include "gui/window_frame.h"

#include "gui/pages/page_table.h"
#include "gui/skin.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace vkm {

namespace {
const QSize FallbackSize{1030, 662};
const QString BackgroundName = QStringLiteral("L1_BackGround");
// The hint line of the pages without a place of their own: near the window's bottom edge.
constexpr int OrdinaryHintX = 30;
constexpr int OrdinaryHintRise = 30;
constexpr int OrdinaryHintWidth = 600;
constexpr int OrdinaryHintHeight = 20;
} // namespace

WindowFrame::WindowFrame(QWidget& window, QLabel& hintLine) : window_(window), hintLine_(hintLine) {}

void WindowFrame::shape()
{
    const QImage background = compactSkinPicture(BackgroundName);
    ordinarySize_ = background.isNull() ? FallbackSize : background.size();
    window_.setFixedSize(ordinarySize_);
    maskMaroonPixels(&window_, BackgroundName, background);
    ordinaryMask_ = window_.mask();
    // Wayland shapes a window by its transparent pixels only: the window is see-through wherever its
    // pictures leave it unpainted.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        window_.setAttribute(Qt::WA_TranslucentBackground);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window_.move((area.width() - window_.width()) / 2, (area.height() - window_.height()) / 2);
    }
}

void WindowFrame::placeHintLine(PageGroup group)
{
    if (const QRect own = pageRegistration(group).hintLine; !own.isEmpty())
        hintLine_.setGeometry(own);
    else
        hintLine_.setGeometry(OrdinaryHintX, ordinarySize_.height() - OrdinaryHintRise, OrdinaryHintWidth,
                              OrdinaryHintHeight);
}

void WindowFrame::fitToPage(PageGroup group)
{
    placeHintLine(group);
    const QSize own = pageRegistration(group).ownSize;
    const QSize wanted = own.isEmpty() ? ordinarySize_ : own;
    if (wanted.isEmpty() || window_.size() == wanted)
        return;
    window_.setFixedSize(wanted);
    if (!own.isEmpty()) {
        window_.clearMask();
        return;
    }
    if (!ordinaryMask_.isEmpty())
        window_.setMask(ordinaryMask_);
}

void WindowFrame::startMove(const QMouseEvent& press)
{
    // The window manager moves the window where it can; where it cannot (no support for being asked), the
    // window follows the pointer itself until the button is released.
    if (window_.windowHandle() && window_.windowHandle()->startSystemMove())
        return;
    dragOffset_ = press.globalPosition().toPoint() - window_.pos();
}

bool WindowFrame::followPointer(const QEvent& event)
{
    if (!dragOffset_ || (event.type() != QEvent::MouseMove && event.type() != QEvent::MouseButtonRelease))
        return false;
    window_.move(static_cast<const QMouseEvent&>(event).globalPosition().toPoint() - *dragOffset_);
    if (event.type() == QEvent::MouseButtonRelease)
        dragOffset_.reset();
    return true;
}

} // namespace vkm
