#pragma once

#include <QPoint>
#include <vector>

class QLabel;
class QWidget;

namespace vkm {

struct PageFrame;

// Where a panel's title goes: the title strip the page picture draws over the panel. `anchor` is the
// layout key of a control placed in the panel (or of the page picture); `offset` leads from it to the
// strip's top-left corner, right of its accent mark.
struct PanelTitle {
    const char* objectName;
    const char* textKey;
    const char* anchor;
    QPoint offset;
};

// The captions of a page's panel titles, in the page's caption font, each centred in its strip's height.
class PanelTitles {
public:
    PanelTitles(QWidget* page, std::vector<PanelTitle> titles);

    void apply(const PageFrame& frame, char fontGroup);

private:
    std::vector<PanelTitle> titles_;
    std::vector<QLabel*> labels_;
};

} // namespace vkm
