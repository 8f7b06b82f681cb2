#pragma once

#include <QImage>
#include <QLabel>

namespace vkm {

// A label that paints a picture held as an image in whatever compact form it came in, rather than as a pixmap,
// which the window system's raster form would widen to four bytes a pixel. For the large pictures behind a page.
// An opaque picture hides what lies beneath it, which is then not painted at all.
class PictureLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Shows `picture` at the label's top left and sizes the label to it; a null picture shows nothing.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace vkm
