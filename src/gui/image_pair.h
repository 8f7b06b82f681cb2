#pragma once

#include <QLabel>

namespace vkm {

// The clickable, transparent caption label of a button pair; it lies over the image that shows the
// button's look (named like the label with "Img_" in place of "Btn_").
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(const QString& objectName, QWidget* parent);

    // QLabel's setText, without the text document QLabel makes for a label that takes the focus (for keyboard
    // access to links) when it is given its text or polished: a caption is plain text, which QLabel draws without
    // one, and a document costs each of the window's hundreds of captions kilobytes and a text layout.
    void setText(const QString& text);

signals:
    void entered();
    void left();
    void clicked();

protected:
    bool event(QEvent* event) override;
    // QLabel makes the document anyway for the caption holding the focus, for its keys; it goes with the focus.
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A button pair: the image control and the caption label over it, both named as the window expects.
struct ImagePair {
    QLabel* image = nullptr;
    CaptionLabel* caption = nullptr;

    // Creates `imageName` and `captionName` as children of `parent`, showing picture `pictureName`.
    static ImagePair create(QWidget* parent, const QString& imageName, const QString& captionName,
                            const QString& pictureName);
    void setPicture(const QString& pictureName) const;
    // Both at (x, y); the caption takes the image's size.
    void place(int x, int y) const;
    void setVisible(bool visible) const;
    // For plates that mark the selected one with a bar at their left edge (the SetS pictures): the caption is
    // centred in the room right of the bar.
    void clearSelectionBar() const;
    // Shrinks the caption's font until its text leaves a small gap on both sides of its room.
    void fitCaption() const;
};

// `font`, made smaller half a point at a time, down to 6 points, until `text` is at most `room` pixels wide.
QFont fontFittingRoom(QFont font, const QString& text, int room);

} // namespace vkm
