/*
 * Builds the frameless, always-on-top tool windows that collect values over the main window. The
 * constructor applies the message skin, buttons come from addSkinnedButton with pictures that
 * change on hover, and Escape or the close box closes the dialog. Closing emits closed and then
 * deletes the dialog.
 */
#include "gui/skinned_dialog.h"

#include "base/language_table.h"
#include "gui/escape_key.h"
#include "gui/skin.h"

#include <QKeyEvent>

namespace vkm {

SkinnedDialog::SkinnedDialog(QWidget* mainWindow, const QString& objectName, const LanguageTable& table)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      fontName_(table.text(QStringLiteral("FontName")))
{
    setObjectName(objectName);
    // Closing deletes the dialog, so nothing may use it once closed has been emitted.
    setAttribute(Qt::WA_DeleteOnClose);
    showMessageSkin(this);
}

QFont SkinnedDialog::font(int points) const
{
    QFont f(fontName_);
    f.setPointSize(points);
    return f;
}

ImagePair addSkinnedButton(QWidget* dialog, const QString& stem, const QString& picture, const QString& caption,
                           const QPoint& at)
{
    const ImagePair pair =
        ImagePair::create(dialog, QStringLiteral("Img_") + stem, QStringLiteral("IB_") + stem, picture);
    pair.caption->setText(caption);
    pair.place(at.x(), at.y());
    // Drops the last two characters: "ExitS_01" gives "ExitS_", so the pointer entering shows
    // "ExitS_02" and leaving shows "ExitS_01" again.
    const QString base = picture.left(picture.size() - 2);
    QObject::connect(pair.caption, &CaptionLabel::entered, dialog,
                     [pair, base] { pair.setPicture(base + QStringLiteral("02")); });
    QObject::connect(pair.caption, &CaptionLabel::left, dialog,
                     [pair, base] { pair.setPicture(base + QStringLiteral("01")); });
    return pair;
}

void SkinnedDialog::addCloseBox(const QPoint& at)
{
    const ImagePair closeBox = addButton(QStringLiteral("Close"), QStringLiteral("ExitS_01"), QString(), at);
    connect(closeBox.caption, &CaptionLabel::clicked, this, &QWidget::close);
}

void centreOver(QWidget& dialog, const QWidget& window)
{
    const QRect main = window.geometry();
    // A dialog wider or taller than the window ends up left of or above the window's edge.
    dialog.move(main.left() + (main.width() - dialog.width()) / 2, main.top() + (main.height() - dialog.height()) / 2);
}

bool SkinnedDialog::closedByEscape(QEvent* event)
{
    if (!isPlainEscape(event))
        return false;
    close();
    return true;
}

void SkinnedDialog::keyPressEvent(QKeyEvent* event)
{
    if (!closedByEscape(event))
        QWidget::keyPressEvent(event);
}

void SkinnedDialog::closeEvent(QCloseEvent* event)
{
    // Emitted before the base class handles the close, for the close box and Escape alike.
    emit closed();
    QWidget::closeEvent(event);
}

} // namespace vkm
