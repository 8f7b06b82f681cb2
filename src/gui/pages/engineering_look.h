#pragma once

class QWidget;

namespace vkm {

// Gives `page` and every control in it the engineering page's look: dark and flat, with orange tabs, tab pane
// and group titles, and an orange edge on the button under the pointer. It is drawn by a style and palette of
// its own, not a style sheet: a page-wide style sheet gives each of the page's hundreds of controls rule caches
// of their own, megabytes while the page is shown, and leaves the heap full of holes after the page is let go
// of. Call it once the page's controls are made.
void applyEngineeringLook(QWidget& page);

} // namespace vkm
