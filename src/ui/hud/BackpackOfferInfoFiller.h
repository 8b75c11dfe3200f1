#pragma once

// What the backpack offers show of a backpack. Least form: only whether an item is one; the offer's
// info panel comes with the backpack offers.

#include "items/configuration/ItemsDatabase.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/Injection.h"

namespace Ui::Offers {

// What BackpackOfferInfoFiller keeps.
struct BackpackOfferInfoFillerNeeds {
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const Storekeeper::Clothes::IClothDatabase& _clothes;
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
    BackpackInfo IsBackpack(const Zelk::Storekeeper::ItemId& id) const {
        if (!_items.Has(id)) return {};
        const Zelk::Storekeeper::Item& item = _items.Get(id);
        if (item.Type != Zelk::Storekeeper::EItemType::Cloth || !_clothes.Has(id)) return {};
        const Storekeeper::Clothes::ClothItem& cloth = *_clothes.Get(id);
        if (cloth.TypeId != Ecs::Shared::ECloth::Bag) return {};
        return {true, &item, &cloth};
    }
};

} // namespace Ui::Offers
