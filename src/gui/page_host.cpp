#include "gui/page_host.h"

#include "base/language_table.h"
#include "gui/bar_buttons.h"
#include "gui/button_bar.h"
#include "gui/freed_memory.h"
#include "gui/pages/button_page.h"
#include "gui/window_layout.h"

#include <QApplication>

namespace vkm {

namespace {
// The file buttons of the bar, which take the unchosen look with the page buttons before one is chosen.
const char* const FileButtons[] = {"Save", "Load"};
constexpr int LeftPagesCheckMs = 250; // a question may stay open for long: few wake-ups meanwhile
} // namespace

PageHost::PageHost(QWidget& window, const PageMaking& making) : QObject(&window), window_(window), making_(making)
{
    leftPagesCheck_.setSingleShot(true);
    leftPagesCheck_.setInterval(LeftPagesCheckMs);
    connect(&leftPagesCheck_, &QTimer::timeout, this, &PageHost::deleteLeftPages);
}

PageHost::~PageHost()
{
    for (const QPointer<Page>& page : leftPages_)
        delete page.data();
}

Page* PageHost::page(PageGroup group)
{
    Page*& page = pages_[groupIndex(group)];
    if (!page)
        page = build(group);
    return page;
}

ButtonPage* PageHost::keyPage()
{
    return static_cast<ButtonPage*>(page(PageGroup::Keys));
}

std::vector<Page*> PageHost::builtPages() const
{
    std::vector<Page*> built;
    for (Page* page : pages_)
        if (page)
            built.push_back(page);
    return built;
}

void PageHost::buildAll()
{
    for (const PageRegistration& registration : pageRegistrations())
        page(registration.group);
}

Page* PageHost::build(PageGroup group)
{
    const PageRegistration& registration = pageRegistration(group);
    Page* page = registration.build(making_);
    page->resize(registration.ownSize.isEmpty() ? window_.size() : registration.ownSize);
    page->hide(); // until it is chosen
    emit pageBuilt(page);
    addBar(page, group);
    page->applyLayoutAndLanguage();
    page->refreshFromImage();
    page->setBlocked(blocked_);
    // Backgrounds move the window, pictures close the menus, captions react to the pointer, and every
    // control's hint reaches the hint line: all through the window's page events.
    if (pageEvents_)
        for (QWidget* control : page->findChildren<QWidget*>())
            control->installEventFilter(pageEvents_);
    making_.context.layout.flushWarnings();
    return page;
}

void PageHost::addBar(Page* page, PageGroup group)
{
    const PageBar kind = pageBar(group);
    if (kind == PageBar::None)
        return;
    auto* bar = new ButtonBar(page, groupNumber(group),
                              kind == PageBar::WindowOnly ? ButtonBar::Buttons::WindowOnly : ButtonBar::Buttons::All);
    bars_[groupIndex(group)] = bar;
    connect(bar, &ButtonBar::clicked, this, &PageHost::runBarAction);
    for (auto it = barPictures_.cbegin(); it != barPictures_.cend(); ++it)
        bar->setPicture(it.key(), it.value());
    bar->applyLayoutAndLanguage(making_.context.layout, making_.context.table());
}

void PageHost::show(PageGroup group)
{
    Page* shown = page(group);
    for (Page* built : builtPages()) {
        if (built == shown)
            continue;
        const bool left = !built->isHidden(); // shown before, also in a window not on screen
        built->setShown(false);
        if (left && pageRegistration(built->group()).releasedWhenLeft)
            release(built->group());
    }
    shown->setShown(true);
    shown->raise();
}

void PageHost::release(PageGroup group)
{
    bars_[groupIndex(group)] = nullptr;
    Page*& page = pages_[groupIndex(group)];
    // Out of the window at once, so nothing finds it by name.
    page->setParent(nullptr);
    leftPages_.emplace_back(page);
    page = nullptr;
    deleteLeftPages();
}

void PageHost::deleteLeftPages()
{
    // An exchange with the mouse and a question each process events while the handler that started them is on
    // the stack, and that may be a handler of the page let go of: a report rate chosen on the advanced page
    // restarts the mouse, and the read-back shows the profile page. Deleted later from inside such a loop, the
    // page would go as soon as the loop goes round again, under its own handler; so it waits for the loop's end.
    if (making_.context.frame.exchange.busy() || QApplication::activeModalWidget()) {
        leftPagesCheck_.start();
        return;
    }
    for (const QPointer<Page>& page : leftPages_)
        if (page)
            page->deleteLater(); // once the event that left it is done
    leftPages_.clear();
    returnFreedMemorySoon(); // what the pages held, once they are gone
}

int PageHost::shownGroupNumber() const
{
    for (const Page* page : builtPages())
        if (page->isVisible())
            return groupNumber(page->group());
    return 0;
}

void PageHost::applyLayoutAndLanguage(const LanguageTable& table)
{
    for (Page* page : builtPages())
        page->applyLayoutAndLanguage();
    for (ButtonBar* bar : bars_)
        if (bar)
            bar->applyLayoutAndLanguage(making_.context.layout, table);
}

void PageHost::setBlocked(bool blocked)
{
    blocked_ = blocked;
    for (Page* page : builtPages())
        page->setBlocked(blocked);
}

void PageHost::setBarPicture(const QString& stem, const QString& picture)
{
    barPictures_.insert(stem, picture);
    for (ButtonBar* bar : bars_)
        if (bar)
            bar->setPicture(stem, picture);
}

void PageHost::setBarCaption(const QString& stem, const QString& text) const
{
    for (ButtonBar* bar : bars_)
        if (CaptionLabel* caption = bar ? bar->caption(stem) : nullptr)
            caption->setText(text);
}

void PageHost::showChosenPageButton(const QString& stem)
{
    for (const PageSelection& selection : pageSelections())
        if (selection.onBar())
            setBarPicture(QLatin1String(selection.stem), UnchosenLook);
    for (const char* button : FileButtons)
        setBarPicture(QLatin1String(button), UnchosenLook);
    if (!stem.isEmpty())
        setBarPicture(stem, ChosenLook);
}

void PageHost::setBarAction(const QString& stem, std::function<void()> action)
{
    barActions_.insert(stem, std::move(action));
}

void PageHost::runBarAction(const QString& stem) const
{
    if (const auto action = barActions_.constFind(stem); action != barActions_.cend())
        (*action)();
}

QString PageHost::barStemOf(const QWidget* widget) const
{
    for (ButtonBar* bar : bars_)
        for (const BarButton& button : BarButtons)
            if (bar && bar->caption(QLatin1String(button.stem)) == widget)
                return QLatin1String(button.stem);
    return {};
}

} // namespace vkm
