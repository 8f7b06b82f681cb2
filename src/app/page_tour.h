#pragma once

namespace vkm {

class MainWindow;

// For bench_editor's memory figures: with VKM_BENCH_VISIT_PAGES=ordinary in the environment, once the mouse's
// buttons are shown the window is taken through every page of the button bar and the fire macro page by clicks on
// the buttons a user would click, each page given time to be drawn, and back to the first page; then
// "vkm-bench: visited" is printed. With VKM_BENCH_VISIT_PAGES=all the engineering page is visited too (by its
// keyboard shortcut's action). Otherwise nothing happens.
void tourEveryPageWhenAsked(MainWindow& window);

} // namespace vkm
