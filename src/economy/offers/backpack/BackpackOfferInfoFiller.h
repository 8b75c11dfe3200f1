#pragma once

// What the backpack offers show of a backpack and of an offer.

#include "economy/offers/backpack/BackpackOfferInfo.h"
#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string_view>

namespace Ecs {
class IClock;
}
namespace Shared {
class OffersContextProvider;
}
namespace TradeImplementation {
class IProductDatabase;
class IPaidProducts;
} // namespace TradeImplementation

namespace Ui::Offers {

// What BackpackOfferInfoFiller keeps.
struct BackpackOfferInfoFillerNeeds {
    ::Shared::OffersContextProvider& _offers;
    const TradeImplementation::IProductDatabase& _products;
    const TradeImplementation::IPaidProducts& _paid;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const Storekeeper::Clothes::IClothDatabase& _clothes;
    const Ecs::IClock& _clock;
};

class BackpackOfferInfoFiller final : private Platform::Di::Keeps<BackpackOfferInfoFillerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    struct BackpackInfo {
        bool IsBackpack = false;
        // Both none unless it is one.
        const Zelk::Storekeeper::Item* Item = nullptr;
        const Storekeeper::Clothes::ClothItem* Cloth = nullptr;
    };

    // A backpack is a garment worn in the bag slot.
    BackpackInfo IsBackpack(const Zelk::Storekeeper::ItemId& id) const;

    // The view data of the offer with that id. An id without an Offers entity is logged and builds
    // an empty one.
    BackpackOfferInfo BuildOffer(const TradeImplementation::Assets::OfferId& id) const;

    // A backpack's parameter truncated to a whole number. Every backpack row is meant to carry the
    // parameters the offers read; one without reads 0, with an error naming the item and the
    // parameter, so the offer shows a plain 0 rather than failing.
    static std::int32_t ReadParameter(const Storekeeper::Clothes::ClothItem& cloth,
                                      Storekeeper::Clothes::EClothParameter type, const Zelk::Storekeeper::ItemId& item,
                                      std::string_view tag);
};

} // namespace Ui::Offers
