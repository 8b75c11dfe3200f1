/*
 * Finds the backpack the player carries and reads its grade level, in two ways: from the equipped
 * bag entity in gameplay, and from the saved inventory entries on the map. Both end in the same
 * BackpackOfferInfoFiller::ReadParameter call. No player or no backpack quietly gives 0, while a
 * backpack without a cloth row gives 0 and an error in the log.
 */
#include "economy/offers/backpack/BackpackSelectProviders.h"

#include "economy/offers/backpack/BackpackOfferInfoFiller.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/entities/durability/WearServices.h"
#include "services/logging/D.h"

namespace Ui::Offers {

namespace {
constexpr auto GradeLevel = Storekeeper::Clothes::EClothParameter::GradeLevel;
}

std::int32_t GameplayBackpackSelectProvider::SelectByBackpack() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return 0;
    ItemsEntity* bag = _equipment.GetEquippedCloth(player->id().Value, Ecs::Shared::ECloth::Bag);
    if (bag == nullptr) return 0;
    // Read ahead of the row check because both the error text and ReadParameter name the item; a
    // bag without an id goes on with a default one.
    const Zelk::Storekeeper::ItemId item = bag->hasItemId() ? bag->itemId().Id : Zelk::Storekeeper::ItemId();
    if (!bag->hasCloth() || bag->cloth().Item == nullptr) {
        D::Error("[GameplayBackpackSelectProvider]",
                 "the worn bag \"" + item.Value() + "\" has no cloth row; 0 is read");
        return 0;
    }
    return BackpackOfferInfoFiller::ReadParameter(*bag->cloth().Item, GradeLevel, item,
                                                  "[GameplayBackpackSelectProvider]");
}

std::int32_t MapBackpackSelectProvider::SelectByBackpack() {
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasInventory()) return 0;
    for (const Saves::ItemSaveEntry& entry : player->inventory().Items) {
        // The first entry in the Spine container decides: both paths below return, so a later one
        // is not looked at.
        if (entry.Container != Ecs::Storekeeper::EContainerType::Spine) continue;
        // Asked before Get, whose result is dereferenced below without a test of its own.
        if (!_clothes.Has(entry.Id)) {
            D::Error("[MapBackpackSelectProvider]",
                     "the carried \"" + entry.Id.Value() + "\" has no cloth row; 0 is read");
            return 0;
        }
        return BackpackOfferInfoFiller::ReadParameter(*_clothes.Get(entry.Id), GradeLevel, entry.Id,
                                                      "[MapBackpackSelectProvider]");
    }
    return 0;
}

} // namespace Ui::Offers
