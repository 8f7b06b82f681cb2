#pragma once

namespace vkm {

class MainWindow;

// For bench_editor's memory figure: with VKM_BENCH_VISIT_PAGES=1 in the environment, once the mouse's buttons are
// shown the window is taken through every page by clicks on the buttons a user would click (the engineering page
// by its keyboard shortcut's action), each page given time to be drawn, and back to the first page; then
// "vkm-bench: visited" is printed. Otherwise nothing happens.
void tourEveryPageWhenAsked(MainWindow& window);

} // namespace vkm
