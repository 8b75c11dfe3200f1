#pragma once

// The shop's deals of the running offers of the Offers and OfferPet shelves. The set offer's deal:
// its discounted outcome, both prices, the discount badge and the time left, which pulses once the
// offer has run out. The pet offer's deal: its coins on a label of their own, its other records in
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
class IProductDatabase;
} // namespace TradeImplementation
namespace Ui {
class IIconDatabase;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Store {

class IShopHelper;

// What SpecialDealButton keeps.
struct SpecialDealButtonNeeds {
    ::Shared::OffersContextProvider& _offers;
    IShopHelper& _helper;
    const TradeImplementation::IProductDatabase& _products;
    const TradeImplementation::IPaidProducts& _paid;
    const Ui::IIconDatabase& _icons;
    const Ecs::IClock& _clock;
};

class SpecialDealButton final : public ATimeoutDealButton, private Platform::Di::Keeps<SpecialDealButtonNeeds> {
public:
    class SpecialButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    SpecialDealButton(const SpecialDealButtonNeeds& needs, SpecialDealButtonBehaviour& view,
                      Platform::Engine::SceneObject* parent);

    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
    // The time left of the running set offer; nothing without one.
    void Update() override;

    SpecialDealButtonBehaviour* View() const { return _view.Get(); }

private:
    Platform::Engine::Ref<SpecialDealButtonBehaviour> _view;
};

class SpecialDealButton::SpecialButtonFactory final : public DealButtonFactory<SpecialDealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class SpecialDealButton::Pool final
    : public DealButtonPool<SpecialDealButton, SpecialDealButton::SpecialButtonFactory> {
public:
    Pool(SpecialButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : DealButtonPool(factory, canvas) {}
};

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
