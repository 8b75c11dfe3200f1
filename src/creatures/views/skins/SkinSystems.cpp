/*
 * Passes the player's look from entity to entity whenever a watched component changes. Skin goes
 * from the shared player to the game player, and from there to the inventory's double by a second
 * system that watches the game player's own component. Clothes go from the game player to the
 * double only while the double's flag asks for them, and a further system watches that flag to
 * dress or undress it.
 */
#include "creatures/views/skins/SkinSystems.h"

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Shared/SharedMatcher.h"

namespace Ecs::Games {

namespace SkinSystemsCopies {

// Field by field into a component of the target's own, so a later change of one look does not
// reach the other.
void CopySkin(const Ecs::Shared::SkinComponent& skin, GameEntity& target) {
    target.ReplaceSkin(skin.IsFemale, skin.Hair, skin.FacialHair, skin.SkinColor, skin.HairColor);
}

void CopyClothes(const Ecs::Shared::ClothesComponent& clothes, GameEntity& target) {
    target.ReplaceClothes(clothes.BodyMask, clothes.Hat, clothes.Glasses, clothes.Bag, clothes.Jacket, clothes.Trousers,
                          clothes.Boots, clothes.Straps);
}

// The double, once the screen shows it.
GameEntity* ShownInventoryPlayer(GameContext& game) {
    GameEntity* body = game.inventoryPlayerEntity();
    // Callers get null both when there is no double and when it has no behaviour yet, so one check
    // covers the two cases.
    return body != nullptr && body->hasBehaviour() ? body : nullptr;
}

} // namespace SkinSystemsCopies

ApplyPlayerSharedSkinChangesToGameSystem::ApplyPlayerSharedSkinChangesToGameSystem(
    const ApplyPlayerSharedSkinChangesToGameSystemNeeds& needs, ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Skin())), Keeps(needs) {}

bool ApplyPlayerSharedSkinChangesToGameSystem::Filter(SharedEntity* entity) {
    return entity->hasSkin() && entity->isPlayer() && _game.playerEntity() != nullptr;
}

void ApplyPlayerSharedSkinChangesToGameSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        // The player is looked up again for each entity instead of relying on the check in Filter,
        // as the pointer may be null.
        if (GameEntity* player = _game.playerEntity()) SkinSystemsCopies::CopySkin(entity->skin(), *player);
    }
}

SynchronizeInventoryPlayerSkinSystem::SynchronizeInventoryPlayerSkinSystem(
    const SynchronizeInventoryPlayerSkinSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Skin())), Keeps(needs) {}

bool SynchronizeInventoryPlayerSkinSystem::Filter(GameEntity* entity) {
    // The collector picks up skin changes of any game entity, including the copy written to the
    // double, so this test narrows them to a player that has its prefab and behaviour.
    return entity->hasPrefab() && entity->isPlayer() && entity->hasSkin() && entity->hasBehaviour();
}

void SynchronizeInventoryPlayerSkinSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* player : entities) {
        if (GameEntity* body = SkinSystemsCopies::ShownInventoryPlayer(_game)) {
            SkinSystemsCopies::CopySkin(player->skin(), *body);
        }
    }
}

SynchronizeInventoryPlayerClothesSystem::SynchronizeInventoryPlayerClothesSystem(
    const SynchronizeInventoryPlayerClothesSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Clothes())), Keeps(needs) {}

bool SynchronizeInventoryPlayerClothesSystem::Filter(GameEntity* entity) {
    return entity->hasPrefab() && entity->isPlayer() && entity->hasClothes() && entity->hasBehaviour();
}

void SynchronizeInventoryPlayerClothesSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* player : entities) {
        GameEntity* body = SkinSystemsCopies::ShownInventoryPlayer(_game);
        // While the flag is off the player's changes are not copied. Nothing is lost by that: when
        // the flag comes on, InventoryPlayerShowClothesChangedSystem copies the clothes the player
        // wears at that moment.
        if (body != nullptr && body->isShowInventoryPlayerClothes()) {
            SkinSystemsCopies::CopyClothes(player->clothes(), *body);
        }
    }
}

// Both directions are collected, because removing the flag must reach React too: that is what
// undresses the double.
InventoryPlayerShowClothesChangedSystem::InventoryPlayerShowClothesChangedSystem(
    const InventoryPlayerShowClothesChangedSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::ShowInventoryPlayerClothes(),
                                                  Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool InventoryPlayerShowClothesChangedSystem::Filter(GameEntity* entity) { return entity->isInventoryPlayer(); }

void InventoryPlayerShowClothesChangedSystem::React(std::vector<GameEntity*>& entities) {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasBehaviour()) return;
    for (GameEntity* body : entities) {
        if (body->isShowInventoryPlayerClothes() && player->hasClothes()) {
            SkinSystemsCopies::CopyClothes(player->clothes(), *body);
        } else {
            // Also taken when the flag is on but the player has no clothes record, so the double
            // does not keep an earlier outfit. Note that 0 is an ordinary variant index;
            // BackpackBehaviour, for one, hides every bag only for -1.
            body->ReplaceClothes(Ecs::Shared::EBodyMask::None, 0, 0, 0, 0, 0, 0, 0);
        }
    }
}

} // namespace Ecs::Games
