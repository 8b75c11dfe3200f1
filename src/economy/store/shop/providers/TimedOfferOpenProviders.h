#pragma once

// The shop's open providers of the timed offers: the running set and pet offers, bought through the
// shop's purchase flow, and the backpack offer, which its own opener shows. Each asks the shop to
// redraw once its offer has run out.

#include "economy/offers/keys/EOfferType.h"
#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "economy/store/shop/IShopDealButton.h"
#include "ecs/Offers/OffersFwd.h"
#include "platform/di/Injection.h"

#include <array>

namespace Ecs {
class IClock;
}
namespace Ecs::Npc {
class NpcContextProvider;
}
namespace Shared {
class OffersContextProvider;
}
namespace Ui::Offers {
class IBackpackOfferOpener;
}
namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ui::Store {

class ShopBuyProcessor;

// The clock rules every timed provider shares.
namespace TimedOffers {
// The current offer of the type is Available and has an end time still ahead.
bool IsRunning(const OffersEntity* current, const Ecs::IClock& clock);
// Less than a second left on an offer with an end time; false without one.
bool HasRunOut(const OffersEntity& current, const Ecs::IClock& clock);
} // namespace TimedOffers

// What SetOfferOpenProvider keeps.
struct SetOfferOpenProviderNeeds {
    ::Shared::OffersContextProvider& _offers;
    const Ecs::IClock& _clock;
    ShopBuyProcessor& _processor;
    Zelk::Analytics::IAnalytics& _analytics;
};

// The running set offer (category Offers): its discount product is bought.
class SetOfferOpenProvider final : public IUpdateableOffer, private Platform::Di::Keeps<SetOfferOpenProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferOpenProvider>;
    static constexpr const char* AnalyticsKey = "Offer.Cloth";
    static constexpr const char* AnalyticsValueKey = "Offer.Cloth.Value";

    using Keeps::Keeps;

    Trade::EProductCategory Category() const override { return Trade::EProductCategory::Offers; }
    bool IsAvailable(const ShopShelfEntry& entry, const Trade::IProduct& product) const override;
    // Nothing when the set offer ended in the same frame: no offer is left to sell.
    void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
    bool TryUpdate(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
};

// What PetOfferOpenProvider keeps.
struct PetOfferOpenProviderNeeds {
    ::Shared::OffersContextProvider& _offers;
    const Ecs::IClock& _clock;
    ShopBuyProcessor& _processor;
    Zelk::Analytics::IAnalytics& _analytics;
    Ecs::Npc::NpcContextProvider& _npcs;
};

// The running pet offer (category OfferPet), listed only once the player has taken the dog along.
class PetOfferOpenProvider final : public IUpdateableOffer, private Platform::Di::Keeps<PetOfferOpenProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferOpenProvider>;
    static constexpr const char* OpenTypeKey = "Offer.Pet.OpenType";

    using Keeps::Keeps;

    Trade::EProductCategory Category() const override { return Trade::EProductCategory::OfferPet; }
    bool IsAvailable(const ShopShelfEntry& entry, const Trade::IProduct& product) const override;
    // Nothing when the pet offer ended in the same frame.
    void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
    bool TryUpdate(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
};

// What BackpackOpenProvider keeps.
struct BackpackOpenProviderNeeds {
    ::Shared::OffersContextProvider& _offers;
    const Ecs::IClock& _clock;
    Ui::Offers::IBackpackOfferOpener& _opener;
};

// The backpack offer (category Backpack): the first parts run without a timer, the later ones
// with one; a press leaves the showing to the backpack offer's opener.
class BackpackOpenProvider final : public IUpdateableOffer, private Platform::Di::Keeps<BackpackOpenProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferOpenProvider>;
    // The backpack offers that run without a timer.
    static inline const std::array<TradeImplementation::Assets::OfferId, 2> UntimedOffers{
        TradeImplementation::Assets::OfferId("BackpackPart1"),
        TradeImplementation::Assets::OfferId("BackpackPart2Origin")};

    using Keeps::Keeps;

    Trade::EProductCategory Category() const override { return Trade::EProductCategory::Backpack; }
    bool IsAvailable(const ShopShelfEntry& entry, const Trade::IProduct& product) const override;
    void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
    bool TryUpdate(const ShopShelfEntry& entry, const Trade::IProduct& product) override;

private:
    bool AnyUntimedOfferExists() const;
    static bool IsUntimed(const OffersEntity& offer);
};

} // namespace Ui::Store
