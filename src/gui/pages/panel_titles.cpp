/*
 * Places a page's panel title labels. The constructor creates one named label per PanelTitle, and
 * apply sets each label's text, caption style and size. It then moves the label to its layout
 * anchor plus offset, centred vertically in a 27-pixel strip.
 */
#include "gui/pages/panel_titles.h"

#include "gui/pages/page_frame.h"
#include "gui/window_layout.h"

#include <QLabel>
#include <algorithm>

namespace vkm {

namespace {
constexpr int StripHeight = 27; // the title strips of the page pictures
} // namespace

PanelTitles::PanelTitles(QWidget* page, std::vector<PanelTitle> titles) : titles_(std::move(titles))
{
    for (const PanelTitle& title : titles_) {
        auto* label = new QLabel(page);
        label->setObjectName(QLatin1String(title.objectName));
        labels_.push_back(label);
    }
}

void PanelTitles::apply(const PageFrame& frame, char fontGroup)
{
    const LayoutSection& section = frame.layout.section();
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        const PanelTitle& title = titles_[i];
        QLabel* label = labels_[i];
        label->setText(frame.text(QLatin1String(title.textKey)));
        frame.layout.styleCaption(label, fontGroup, frame.fontName());
        label->adjustSize();
        const QPoint strip = section.position(QLatin1String(title.anchor)) + title.offset;
        // A label taller than the strip is not raised above it, because max(0, ...) keeps it at
        // the strip's top; a 17-pixel label sits (27 - 17) / 2 = 5 pixels down.
        label->move(strip.x(), strip.y() + std::max(0, StripHeight - label->height()) / 2);
    }
}

} // namespace vkm
