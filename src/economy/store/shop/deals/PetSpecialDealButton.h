#pragma once

// The shop's deal of the running pet offer: its coins on a label of their own, its other records in
// the cells, both prices, the discount badge and, while the offer runs on a clock, the time left.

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
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Store {

// What PetSpecialDealButton keeps.
struct PetSpecialDealButtonNeeds {
    ::Shared::OffersContextProvider& _offers;
    const TradeImplementation::IPaidProducts& _paid;
    const Ui::IIconDatabase& _icons;
    const Zelk::Localization::ILocalization& _localization;
    const Ecs::IClock& _clock;
};

class PetSpecialDealButton final : public ATimeoutDealButton, private Platform::Di::Keeps<PetSpecialDealButtonNeeds> {
public:
    class PetSpecialButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    PetSpecialDealButton(const PetSpecialDealButtonNeeds& needs, PetSpecialDealButtonBehaviour& view,
                         Platform::Engine::SceneObject* parent);

    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
    void Update() override;

    PetSpecialDealButtonBehaviour* View() const { return _view.Get(); }

private:
    Platform::Engine::Ref<PetSpecialDealButtonBehaviour> _view;
};

class PetSpecialDealButton::PetSpecialButtonFactory final : public DealButtonFactory<PetSpecialDealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class PetSpecialDealButton::Pool final
    : public DealButtonPool<PetSpecialDealButton, PetSpecialDealButton::PetSpecialButtonFactory> {
public:
    Pool(PetSpecialButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : DealButtonPool(factory, canvas) {}
};

} // namespace Ui::Store
