/*
 * Makes one CaptionLabel per name, in the given order and all unlit, and turns a click on one into
 * stepClicked with its 1-based step. show() repaints every segment from barSegmentLit and
 * remembers the step for shownStep(); place() spaces the segments from the first one by their own
 * size plus a gap.
 */
#include "gui/pages/step_row.h"

#include "gui/skin.h"
#include "settings/step_bar.h"

namespace vkm {

StepRow::StepRow(QWidget* parent, const QStringList& names, Look look) : QObject(parent), look_(std::move(look))
{
    const QPixmap unlit = skinPicture(look_.unlitPicture);
    for (const QString& name : names) {
        auto* segment = new CaptionLabel(name, parent);
        segment->setPixmap(unlit);
        segment->resize(unlit.size());
        // Counted before push_back, so the first name gets step 1.
        const int step = int(segments_.size()) + 1;
        connect(segment, &CaptionLabel::clicked, this, [this, step] { emit stepClicked(step); });
        segments_.push_back(segment);
    }
}

void StepRow::show(int step, int dpiLedStatus)
{
    step_ = step;
    const QPixmap lit = skinPicture(look_.litPicture);
    const QPixmap unlit = skinPicture(look_.unlitPicture);
    // Segment k is lit or unlit as barSegmentLit decides for k, the shown step and the layout's
    // LED status.
    for (int k = 1; k <= count(); ++k)
        segment(k)->setPixmap(barSegmentLit(k, step, dpiLedStatus) ? lit : unlit);
}

void StepRow::setEnabled(bool enabled)
{
    for (CaptionLabel* segment : segments_)
        segment->setEnabled(enabled);
}

void StepRow::setVisible(bool visible)
{
    for (CaptionLabel* segment : segments_)
        segment->setVisible(visible);
}

void StepRow::place(QPoint first, int gap, bool vertical)
{
    for (int k = 1; k <= count(); ++k) {
        QLabel* image = segment(k);
        // With first at (10, 100), gap 2 and segments 8 high, vertical puts segment 3 at (10, 80);
        // a horizontal row uses the width instead.
        const QPoint at = vertical ? first - QPoint(0, (k - 1) * (gap + image->height()))
                                   : first + QPoint((k - 1) * (gap + image->width()), 0);
        image->move(at);
    }
}

} // namespace vkm
