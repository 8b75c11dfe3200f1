#pragma once

// "Root.OnlyShop.ShopPanel": the shop's grid of deal buttons in sections, its seven tabs (the last
// the mailbox) and the scroll that follows them. It is also what the shop window shows: its panels
// and what the window was opened on.

#include "economy/store/OnlyShopWindow.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/ProductId.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector2.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Ecs::Analytics {
class ISubscriptionAnalytics;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Stations::Ui {
class FilterPanel;
class FilterPanelPresenter;
} // namespace Stations::Ui
namespace TradeImplementation::Assets {
class ShopShelfDatabase;
}
namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::Store {

class IShopCategoryChangedProvider;
class ShopMailboxPanelPresenter;
class ShopPanelPresenter;
class ShopPanelView;
class ShopPooledMediator;

// One tab: its icon id and its category.
struct ShopTab {
    std::string_view Icon;
    Trade::EProductCategory Category;
};

// What ShopPanel keeps.
struct ShopPanelNeeds {
    ShopPanelPresenter& _presenter;
    ShopPooledMediator& _mediator;
    ShopMailboxPanelPresenter& _mailbox;
    IShopCategoryChangedProvider& _categoryChanged;
    Stations::Ui::FilterPanelPresenter& _filter;
    Ecs::Analytics::ISubscriptionAnalytics& _analytics;
    const TradeImplementation::Assets::ShopShelfDatabase& _shelf;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

class ShopPanel final : public Tarvesk::Windows::APanelBuilder,
                        public IOnlyShopWindowContent,
                        private Platform::Di::Keeps<ShopPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnlyShopWindowContent>;
    static constexpr std::size_t TabCount = 7;
    // The tabs, in their fixed order; the last one is the mailbox.
    static constexpr std::array<ShopTab, TabCount> Tabs{{
        {"FilterIcon.Hot", Trade::EProductCategory::Hot},
        {"FilterIcon.Equipment", Trade::EProductCategory::Equipment},
        {"FilterIcon.Transport", Trade::EProductCategory::Transport},
        {"FilterIcon.Boosters", Trade::EProductCategory::Boosters},
        {"FilterIcon.Buildings", Trade::EProductCategory::Buildings},
        {"FilterIcon.Coins", Trade::EProductCategory::Coins},
        {"FilterIcon.Mail", Trade::EProductCategory::Mail},
    }};
    static constexpr std::string_view CategoryLabelPrefix = "Ui.Shop.Category.";
    static constexpr std::string_view TopLabelIcon = "UiIcons.Shop";
    static constexpr std::string_view TopLabelKey = "Ui.TopPanel.Shop";

    explicit ShopPanel(const ShopPanelNeeds& needs);
    ~ShopPanel() override;

    // Opens on that tab; a category without a tab opens on Hot, with a warning.
    void Open(Trade::EProductCategory category) override;
    // Opens where that product stands in the grid.
    void Open(const Trade::ProductId& product) override;

    // The window's panels, in drawing order, and its title at each show.
    void AddControllers(OnlyShopWindow::Panels& panels) override;
    void Open() override;

    // Selects the tab: its labels, its container, its highlight, and (for a shop tab) the scroll to
    // the target product or the section's start. What a tap, a new CurrentFilter and a Redraw do
    // with scroll and animate set.
    void OnFilter(std::int32_t index, const Trade::ProductId& target, bool scroll, bool animate);
    // Where the grid stands after a show.
    float SelectPosition() const;
    // Once a frame while shown.
    void Update();

    // The tab index of a category; none for a category without a tab.
    static std::optional<std::int32_t> TabIndex(Trade::EProductCategory category);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    ShopPanelView* ShopView() const;
    Trade::EProductCategory CategoryAt(std::int32_t index) const;
    void OnScrollChanged(const Platform::Vector2& position);
    Platform::Tasks::Task<> Position(Platform::Tasks::CancellationToken token);
    void StopPositioning();

    DuderoContext* _dudero = nullptr;
    Hud::TopLabelPanel* _topLabel = nullptr;
    Stations::Ui::FilterPanel* _filterPanel = nullptr;
    Platform::Event<const Platform::Vector2&>::Token _scrollToken = 0;
    // The tab of an opened product that the grid does not draw.
    Trade::EProductCategory _openedItemTab = Trade::EProductCategory::Hot;
    std::unique_ptr<Platform::Tasks::CancellationSource> _positioning;
};

} // namespace Ui::Store
