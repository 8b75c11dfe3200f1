#pragma once

// The shop's deal of the backpack offer: the backpack as its picture and name, the rest of the
// outcome in the cells, the discount badge and, while the offer runs on a clock, the time left.
// Drawing it starts the first backpack offer when none is current.

#include "economy/store/shop/deals/ADealButton.h"
#include "economy/store/shop/deals/DealButtonPool.h"
#include "economy/store/shop/deals/TimedDealButtonViews.h"
#include "platform/di/Injection.h"

namespace Ecs {
class IClock;
}
namespace Shared {
class OffersContextProvider;
}
namespace TradeImplementation {
class IPaidProducts;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Offers {
class IBackpackOfferOpener;
class BackpackOfferInfoFiller;
namespace Database {
class OfferSettingsDatabase;
}
} // namespace Ui::Offers

namespace Ui::Store {

// What BackpackDealButton keeps.
struct BackpackDealButtonNeeds {
    Ui::Offers::IBackpackOfferOpener& _opener;
    ::Shared::OffersContextProvider& _offers;
    const Ui::Offers::Database::OfferSettingsDatabase& _settings;
    const TradeImplementation::IPaidProducts& _paid;
    const Ui::Offers::BackpackOfferInfoFiller& _backpacks;
    const Ui::IIconDatabase& _icons;
    const Ecs::IClock& _clock;
};

class BackpackDealButton final : public ATimeoutDealButton, private Platform::Di::Keeps<BackpackDealButtonNeeds> {
public:
    class BackpackButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    BackpackDealButton(const BackpackDealButtonNeeds& needs, BackpackDealButtonBehaviour& view,
                       Platform::Engine::SceneObject* parent);

    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
    void Update() override;

    BackpackDealButtonBehaviour* View() const { return _view.Get(); }

private:
    Platform::Engine::Ref<BackpackDealButtonBehaviour> _view;
};

class BackpackDealButton::BackpackButtonFactory final : public DealButtonFactory<BackpackDealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class BackpackDealButton::Pool final
    : public DealButtonPool<BackpackDealButton, BackpackDealButton::BackpackButtonFactory> {
public:
    Pool(BackpackButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : DealButtonPool(factory, canvas) {}
};

} // namespace Ui::Store
