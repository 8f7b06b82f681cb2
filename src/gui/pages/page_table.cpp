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

template <typename P> Page* build(const PageMaking& making)
{
    return new P(making.context, making.window);
}

template <typename P> Page* buildWithKeyMenu(const PageMaking& making)
{
    return new P(making.context, making.keyMenu, making.window);
}

// The macro page's own signal, passed on as every page's.
Page* buildMacroPage(const PageMaking& making)
{
    auto* page = new MacroPage(making.context, making.window);
    QObject::connect(page, &MacroPage::firePageRequested, page, [page] {
        emit page->fireMacrosRequested({-1, -1, PageGroup::Macros});
    });
    return page;
}

// One row per page group, in group order.
constexpr std::array<PageRegistration, PageGroupCount> Registrations{{
    {PageGroup::Keys, &buildWithKeyMenu<ButtonPage>},
    {PageGroup::Advanced, &build<AdvancedPage>},
    {PageGroup::Lighting, &build<LightingPage>},
    {PageGroup::Macros, &buildMacroPage},
    {PageGroup::Update, &build<UpdatePage>},
    {PageGroup::Fire, &build<FireMacroPage>, true},
    {PageGroup::Engineering, &buildWithKeyMenu<EngineeringFieldsPage>, true, EngineeringFieldsPage::PageSize,
     EngineeringFieldsPage::HintLine},
}};

constexpr bool inGroupOrder()
{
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
    return Registrations[groupIndex(group)];
}

} // namespace vkm
