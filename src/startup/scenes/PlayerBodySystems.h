#pragma once

#include "creatures/ICharacterAnimationState.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <string>
#include <vector>

namespace Platform::Physics {
class LayerTable;
}

namespace Shared {
class SharedContextProvider;
class SoundContextProvider;
} // namespace Shared

namespace Ecs::Games::Weapons {
class IWeaponChangeHelper;
}

namespace Ecs::Games {

class IOnCreatePlayerListener;
using Weapons::IWeaponChangeHelper;

// What OnCreatePlayerSystem keeps.
struct OnCreatePlayerSystemNeeds {
    std::vector<IOnCreatePlayerListener*> _listeners;
};

// Tells the rest of the game, in binding order, that the player's body is in the scene.
class OnCreatePlayerSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                   private Platform::Di::Keeps<OnCreatePlayerSystemNeeds> {
public:
    OnCreatePlayerSystem(const OnCreatePlayerSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What CreateInventoryPlayerSystem keeps.
struct CreateInventoryPlayerSystemNeeds {
    GameContext& _game;
};

// The second body of the player that the inventory screen shows, 100 units above the origin.
class CreateInventoryPlayerSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                          private Platform::Di::Keeps<CreateInventoryPlayerSystemNeeds> {
public:
    static constexpr float Height = 100.0f;

    explicit CreateInventoryPlayerSystem(const CreateInventoryPlayerSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What InventoryPlayerChangeLayerSystem keeps.
struct InventoryPlayerChangeLayerSystemNeeds {
    const Platform::Physics::LayerTable& _layers;
};

// The inventory double is drawn only by the inventory camera: its object and everything under it
// go on the layer "InventoryPlayer".
class InventoryPlayerChangeLayerSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                               private Platform::Di::Keeps<InventoryPlayerChangeLayerSystemNeeds> {
public:
    static constexpr const char* LayerName = "InventoryPlayer";

    InventoryPlayerChangeLayerSystem(const InventoryPlayerChangeLayerSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    int _layer;
};

// What SetPlayerLastWeaponTypeSystem keeps.
struct SetPlayerLastWeaponTypeSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    IWeaponChangeHelper& _weapons;
};

// The player takes up the weapon type it last held, when it has one of that type.
class SetPlayerLastWeaponTypeSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                            private Platform::Di::Keeps<SetPlayerLastWeaponTypeSystemNeeds> {
public:
    SetPlayerLastWeaponTypeSystem(const SetPlayerLastWeaponTypeSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What UpdatePlayerInCombatSystem keeps.
struct UpdatePlayerInCombatSystemNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
};

// The player is in combat while a living creature with health watches it or what it controls.
class UpdatePlayerInCombatSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                         private Platform::Di::Keeps<UpdatePlayerInCombatSystemNeeds> {
public:
    // Health below this counts as none.
    static constexpr float NoHealth = 0.01f;

    explicit UpdatePlayerInCombatSystem(const UpdatePlayerInCombatSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    bool IsWatchingThePlayer(GameEntity& watcher, const GameEntity& player);

    Platform::Ecs::Group<GameEntity>& _watchers;
};

// What PlayerInGameRadiusSystem keeps.
struct PlayerInGameRadiusSystemNeeds {
    GameContext& _game;
};

// Creatures the player can act on from where it stands (3D distance).
class PlayerInGameRadiusSystem final : public Ecs::AExecuteSystem,
                                       private Platform::Di::Keeps<PlayerInGameRadiusSystemNeeds> {
public:
    explicit PlayerInGameRadiusSystem(const PlayerInGameRadiusSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

// What PlayerInStructureRadiusSystem keeps.
struct PlayerInStructureRadiusSystemNeeds {
    GameContext& _game;
    StructureContext& _structures;
};

// Structures the player can act on from where it stands.
class PlayerInStructureRadiusSystem final : public Ecs::AExecuteSystem,
                                            private Platform::Di::Keeps<PlayerInStructureRadiusSystemNeeds> {
public:
    explicit PlayerInStructureRadiusSystem(const PlayerInStructureRadiusSystemNeeds& needs);
    void Execute() override;

    // The actions settings' distance rule: the 3D distance unless set to the ground plane. A least
    // setting of its own until the actions settings carry the rule.
    bool UseGroundPlaneDistance() const { return _groundPlane; }
    void UseGroundPlaneDistance(bool value) { _groundPlane = value; }

private:
    Platform::Ecs::Group<StructureEntity>& _group;
    std::vector<StructureEntity*> _buffer;
    bool _groundPlane = false;
};

// What StructureAliasEnableSystem keeps.
struct StructureAliasEnableSystemNeeds {
    WorldCanvasContext& _canvas;
};

// A structure's world-space interface elements show its alias while the player is in its radius.
class StructureAliasEnableSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                         private Platform::Di::Keeps<StructureAliasEnableSystemNeeds> {
public:
    StructureAliasEnableSystem(const StructureAliasEnableSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What PlayerCharacterState keeps.
struct PlayerCharacterStateNeeds {
    ::Shared::SoundContextProvider& _context;
};

// Footsteps of the humans other than the player, whose own steps sound elsewhere.
class PlayerCharacterState final : public ICharacterAnimationState,
                                   private Platform::Di::Keeps<PlayerCharacterStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICharacterAnimationState>;

    using Keeps::Keeps;

    ECharacterAnimationType Type() const override { return ECharacterAnimationType::Player; }
    // The sound requests carry no place yet: the step sounds as a plain effect.
    void Process(GameEntity& entity, const std::string& key) override;
};

} // namespace Ecs::Games
