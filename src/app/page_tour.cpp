/*
 * Builds the list of click steps once and starts it when the mouse is first shown; runSteps runs
 * one step per PageShownMs timer and prints the marker after the last. The timer callbacks share
 * the list and keep it alive.
 */
#include "app/page_tour.h"

#include "gui/bench_markers.h"
#include "gui/main_window.h"
#include "gui/page_visits.h"

#include <QRegularExpression>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace vkm {

namespace {

// With the nine ordinary steps, the marker comes 9 × 400 ms = 3.6 s after the tour starts.
constexpr int PageShownMs = 400;

// A press and release on the control named `name`, or bar copy `name`_N, of the page shown. Buttons that a
// layout hides are clicked all the same, so that every page is visited in any set.
bool clickOnPageShown(MainWindow& window, const QString& name)
{
    // Escaped name with an optional numeric suffix: Btn_Macro matches Btn_Macro_2 but not
    // Btn_MacroX.
    const QRegularExpression named(QStringLiteral("^%1(_\\d+)?$").arg(QRegularExpression::escape(name)));
    for (QWidget* control : window.findChildren<QWidget*>(named)) {
        // Only the parent's visibility is checked, so buttons hidden by a layout still count.
        if (!control->parentWidget() || !control->parentWidget()->isVisible())
            continue;
        clickAsUser(*control);
        return true;
    }
    std::fprintf(stderr, "page tour: no %s on the page shown\n", qPrintable(name));
    return false;
}

void runSteps(std::shared_ptr<std::vector<std::function<void()>>> steps, std::size_t next)
{
    if (next == steps->size()) {
        printBenchMarker("visited");
        return;
    }
    (*steps)[next]();
    // Each callback's copy of the pointer keeps the list alive until the last step has run.
    QTimer::singleShot(PageShownMs, [steps, next] { runSteps(steps, next + 1); });
}

} // namespace

void tourEveryPageWhenAsked(MainWindow& window)
{
    const QString pages = qEnvironmentVariable("VKM_BENCH_VISIT_PAGES");
    if (pages != QLatin1String("ordinary") && pages != QLatin1String("all"))
        return;
    auto steps = std::make_shared<std::vector<std::function<void()>>>();
    for (const char* button : {"Btn_Switch", "Btn_Fixed", "Btn_Adv", "Btn_Breath", "Btn_Macro", "Btn_OpenFirePage",
                               "Btn_FireExit", "Btn_Update"})
        steps->push_back([&window, button] { (void)clickOnPageShown(window, QLatin1String(button)); });
    if (pages == QLatin1String("all"))
        steps->push_back([&window] { window.openEngineeringPage(); });
    steps->push_back([&window] { (void)clickOnPageShown(window, QStringLiteral("Btn_Main")); });
    // Single-shot, so a later showing of the mouse does not start a second tour.
    QObject::connect(
        &window.session(), &MouseSession::mouseShown, &window, [steps] { runSteps(steps, 0); },
        Qt::SingleShotConnection);
}

} // namespace vkm
