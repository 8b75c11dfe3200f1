#pragma once

// The player's look kept in step: the Shared player's skin on the Game player, and the player's
// skin and clothes on the inventory's double. Every copy is a component object of its own.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Shared {
class SharedContextProvider;
}

namespace Ecs::Games {

struct ApplyPlayerSharedSkinChangesToGameSystemNeeds {
    GameContext& _game;
};

// A new look of the Shared player (the character's creation, a barber) reaches the Game player.
class ApplyPlayerSharedSkinChangesToGameSystem final
    : public Ecs::AReactiveSystem<SharedEntity>,
      private Platform::Di::Keeps<ApplyPlayerSharedSkinChangesToGameSystemNeeds> {
public:
    ApplyPlayerSharedSkinChangesToGameSystem(const ApplyPlayerSharedSkinChangesToGameSystemNeeds& needs,
                                             ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

struct SynchronizeInventoryPlayerSkinSystemNeeds {
    GameContext& _game;
};

// The inventory's double wears the player's skin once it is shown.
class SynchronizeInventoryPlayerSkinSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<SynchronizeInventoryPlayerSkinSystemNeeds> {
public:
    explicit SynchronizeInventoryPlayerSkinSystem(const SynchronizeInventoryPlayerSkinSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

struct SynchronizeInventoryPlayerClothesSystemNeeds {
    GameContext& _game;
};

// The double wears the player's clothes while it is set to show them.
class SynchronizeInventoryPlayerClothesSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<SynchronizeInventoryPlayerClothesSystemNeeds> {
public:
    explicit SynchronizeInventoryPlayerClothesSystem(const SynchronizeInventoryPlayerClothesSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

struct InventoryPlayerShowClothesChangedSystemNeeds {
    GameContext& _game;
};

// Turning the double's clothes on dresses it as the player; turning them off leaves it in the
// empty clothes record (no mask, every slot 0), never without one.
class InventoryPlayerShowClothesChangedSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<InventoryPlayerShowClothesChangedSystemNeeds> {
public:
    explicit InventoryPlayerShowClothesChangedSystem(const InventoryPlayerShowClothesChangedSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Games
