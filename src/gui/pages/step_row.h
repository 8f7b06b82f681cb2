#pragma once

#include "gui/image_pair.h"

#include <QObject>
#include <vector>

namespace vkm {

// A row of clickable step images (`<stem>1`.. or `<stem>_1`..): a DPI bar, the AIM bar or a pointer bar. The
// row shows a step with the lit and unlit pictures as the layout's `DPILED_Status` says, and reports the
// segment clicked.
class StepRow : public QObject {
    Q_OBJECT
public:
    struct Look {
        QString litPicture;   // "Bar2_E"
        QString unlitPicture; // "Bar2_D"
    };

    // `names` are the object names of the segments in step order.
    StepRow(QWidget* parent, const QStringList& names, Look look);

    int count() const { return int(segments_.size()); }
    QLabel* segment(int step) const { return segments_[std::size_t(step - 1)]; }

    // Lights the row for `step` (1..count): only that segment with `dpiLedStatus` 1, segments 1..step with 0.
    void show(int step, int dpiLedStatus);
    int shownStep() const { return step_; }
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    // Segment k at x + (k - 1)(gap + width), y: a row growing to the right; `vertical` grows it upward.
    void place(QPoint first, int gap, bool vertical = false);

signals:
    void stepClicked(int step);

private:
    std::vector<CaptionLabel*> segments_;
    Look look_;
    int step_ = 1;
};

} // namespace vkm
