#pragma once

#include <QColor>
#include <QWidget>

namespace vkm {

// A patch of one colour, with a grey edge where asked: the DPI levels' colours and the engineering page's LED
// colours. It paints itself, where a style sheet would give each swatch a style object and rule caches.
class ColourSwatch : public QWidget {
public:
    enum class Edge { None, Grey };
    explicit ColourSwatch(QWidget* parent, Edge edge = Edge::None);

    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Edge edge_;
    QColor colour_{Qt::black};
};

} // namespace vkm
