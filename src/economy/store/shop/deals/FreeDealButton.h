#pragma once

// The shop's deal of the free advert crate: what the crate may give, the time until it can be
// opened again, and a button that takes a tap only while the crate is due and an advert is ready.

#include "economy/store/shop/deals/ADealButton.h"
#include "economy/store/shop/deals/DealButtonPool.h"
#include "economy/store/shop/deals/TimedDealButtonViews.h"
#include "platform/di/Injection.h"

#include <optional>

namespace TradeImplementation {
class FreeContainerClaimProcessor;
class IRewardedAdvertise;
} // namespace TradeImplementation
namespace Trade {
class ILootBoxDatabase;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Hud {
class RewardItemsFiller;
}

namespace Ui::Store {

// What FreeDealButton keeps.
struct FreeDealButtonNeeds {
    const TradeImplementation::FreeContainerClaimProcessor& _freeContainer;
    const TradeImplementation::IRewardedAdvertise& _advertise;
    const Trade::ILootBoxDatabase& _lootBoxes;
    const Ui::Hud::RewardItemsFiller& _filler;
    const Ui::IIconDatabase& _icons;
};

class FreeDealButton final : public ADealButton, private Platform::Di::Keeps<FreeDealButtonNeeds> {
public:
    class FreeButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    // The loot box the crate opens.
    static constexpr const char* LootBoxId = "Advertise.LootBox.1";

    FreeDealButton(const FreeDealButtonNeeds& needs, DailyDealButtonBehaviour& view,
                   Platform::Engine::SceneObject* parent);
    FreeDealButton(const FreeDealButton&) = delete;
    FreeDealButton& operator=(const FreeDealButton&) = delete;
    ~FreeDealButton() override;

    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
    // Not forced, nothing happens while the view is not shown.
    void Refresh(bool force = false);

    DailyDealButtonBehaviour* View() const { return _view.Get(); }
    bool IsAvailable() const { return _isAvailable; }

private:
    void FillCells(bool available);

    Platform::Engine::Ref<DailyDealButtonBehaviour> _view;
    bool _isAvailable = false;
    // The claim text's key is rewritten only when the advert's readiness changes.
    std::optional<bool> _shownAdvertReady;
};

class FreeDealButton::FreeButtonFactory final : public DealButtonFactory<FreeDealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class FreeDealButton::Pool final : public DealButtonPool<FreeDealButton, FreeDealButton::FreeButtonFactory> {
public:
    Pool(FreeButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas) : DealButtonPool(factory, canvas) {}
};

} // namespace Ui::Store
