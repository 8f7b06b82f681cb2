#pragma once

#include "gui/pages/page.h"
#include "gui/pages/page_context.h"

#include <QRect>
#include <QSize>
#include <array>

class QWidget;

namespace vkm {

class KeyMenuWidget;

// What the window gives every page it builds.
struct PageMaking {
    PageContext& context;
    KeyMenuWidget& keyMenu;
    QWidget* window;
};

// One page of the window as the window builds it, keyed by its group. What identifies the page without
// widgets (its bar, picture and page buttons) is its row in PageDescriptions (shell/page_descriptions.h);
// everything a page asks of the window it asks through Page's signals, which the build connects its own
// signals to.
struct PageRegistration {
    PageGroup group;
    Page* (*build)(const PageMaking& making);
    // Let go when left and built anew on the next visit, so a large page holds no memory while unseen.
    bool releasedWhenLeft = false;
    QSize ownSize{};  // the window's size while the page is shown; empty: the skin's size, shaped by the skin
    QRect hintLine{}; // where the hint line sits while the page is shown; empty: near the window's bottom edge
};

// Every page group, in group order.
const std::array<PageRegistration, PageGroupCount>& pageRegistrations();
const PageRegistration& pageRegistration(PageGroup group);

} // namespace vkm
