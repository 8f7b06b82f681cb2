/*
 * Builds the window's pages from a table with one registration per page group. Each row pairs a
 * group with a builder function and, for some rows, release, size and hint-line settings. build
 * and buildWithKeyMenu construct a page type from the shared context's frame, state and memory
 * commands; the second also passes the key menu. buildAdvancedPage also connects the session's
 * DPI-level reports to the new page. A compile-time check keeps the rows in group order, so
 * pageRegistration can index the table directly.
 */
#include "gui/pages/page_table.h"

#include "gui/pages/advanced_page.h"
#include "gui/pages/button_page.h"
#include "gui/pages/engineering_page.h"
#include "gui/pages/fire_macro_page.h"
#include "gui/pages/lighting_page.h"
#include "gui/pages/macro_page.h"
#include "gui/pages/update_page.h"

namespace vkm {

namespace {

// Each page takes the frame, the editor state its operations change and the memory commands they send.
template <typename P> Page* build(const PageMaking& making)
{
    PageContext& context = making.context;
    return new P(context.frame, context.state, context.session.memory(), making.window);
}

template <typename P> Page* buildWithKeyMenu(const PageMaking& making)
{
    PageContext& context = making.context;
    return new P(context.frame, context.state, context.session.memory(), making.keyMenu, making.window);
}

// The mouse's own DPI button moves the advanced page's level.
Page* buildAdvancedPage(const PageMaking& making)
{
    // The cast holds because build<AdvancedPage> constructs an AdvancedPage.
    auto* page = static_cast<AdvancedPage*>(build<AdvancedPage>(making));
    QObject::connect(&making.context.session, &MouseSession::dpiLevelReported, page,
                     &AdvancedPage::showReportedDpiLevel);
    return page;
}

// One row per page group, in group order.
constexpr std::array<PageRegistration, PageGroupCount> Registrations{{
    {PageGroup::Keys, &buildWithKeyMenu<ButtonPage>},
    {PageGroup::Advanced, &buildAdvancedPage, true},
    {PageGroup::Lighting, &build<LightingPage>, true},
    {PageGroup::Macros, &build<MacroPage>},
    {PageGroup::Update, &build<UpdatePage>, true},
    {PageGroup::Fire, &build<FireMacroPage>, true},
    {PageGroup::Engineering, &buildWithKeyMenu<EngineeringFieldsPage>, true, EngineeringFieldsPage::PageSize,
     EngineeringFieldsPage::HintLine},
}};

constexpr bool inGroupOrder()
{
    // Each row's group must equal the group at its index, or the build fails on the static_assert.
    for (std::size_t i = 0; i < Registrations.size(); ++i)
        if (Registrations[i].group != groupOfIndex(i))
            return false;
    return true;
}
static_assert(inGroupOrder(), "one row per page group, in group order");

} // namespace

const std::array<PageRegistration, PageGroupCount>& pageRegistrations()
{
    return Registrations;
}

const PageRegistration& pageRegistration(PageGroup group)
{
    // Direct indexing is correct only because inGroupOrder is checked at compile time.
    return Registrations[groupIndex(group)];
}

} // namespace vkm
