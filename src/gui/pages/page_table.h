#pragma once

#include "gui/pages/page.h"
#include "gui/pages/page_context.h"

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

// One page of the window: its group and how it is built. A page's pure facts (its page button and caption,
// its picture, the bar it carries) are in shell/page_navigation; everything a page asks of the window it
// asks through Page's signals, which the build connects its own signals to.
struct PageRegistration {
    PageGroup group;
    Page* (*build)(const PageMaking& making);
};

// Every page group, in group order.
const std::array<PageRegistration, PageGroupCount>& pageRegistrations();
Page* buildPage(PageGroup group, const PageMaking& making);

} // namespace vkm
