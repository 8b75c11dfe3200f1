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

namespace Ecs::Sound {
class SoundContextExtensions;
}

namespace Ecs::Games::Weapons {
class IWeaponChangeHelper;
}

namespace Ecs::Games {

class IOnCreatePlayerListener;
using Weapons::IWeaponChangeHelper;

using ReactiveInterfaces = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;
using ExecuteInterfaces = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IExecuteSystem>;

// Tells the rest of the game, in binding order, that the player's body is in the scene.
class OnCreatePlayerSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    OnCreatePlayerSystem(GameContext& game, std::vector<IOnCreatePlayerListener*> listeners);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    std::vector<IOnCreatePlayerListener*> _listeners;
};

// The second body of the player that the inventory screen shows, 100 units above the origin.
class CreateInventoryPlayerSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    static constexpr float Height = 100.0f;

    explicit CreateInventoryPlayerSystem(GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    GameContext& _game;
};

// The inventory double is drawn only by the inventory camera: its object and everything under it
// go on the layer "InventoryPlayer".
class InventoryPlayerChangeLayerSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    static constexpr const char* LayerName = "InventoryPlayer";

    InventoryPlayerChangeLayerSystem(GameContext& game, const Platform::Physics::LayerTable& layers);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    int _layer;
};

// The player takes up the weapon type it last held, when it has one of that type.
class SetPlayerLastWeaponTypeSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    SetPlayerLastWeaponTypeSystem(GameContext& game, ::Shared::SharedContextProvider& shared,
                                  IWeaponChangeHelper& weapons);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    ::Shared::SharedContextProvider& _shared;
    IWeaponChangeHelper& _weapons;
};

// The player is in combat while a living creature with health watches it or what it controls.
class UpdatePlayerInCombatSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    // Health below this counts as none.
    static constexpr float NoHealth = 0.01f;

    UpdatePlayerInCombatSystem(GameContext& game, UmpireContext& umpire);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    bool IsWatchingThePlayer(GameEntity& watcher, const GameEntity& player);

    GameContext& _game;
    UmpireContext& _umpire;
    Platform::Ecs::Group<GameEntity>& _watchers;
};

// Creatures the player can act on from where it stands (3D distance).
class PlayerInGameRadiusSystem final : public Ecs::AExecuteSystem {
public:
    explicit PlayerInGameRadiusSystem(GameContext& game);
    void Execute() override;

private:
    GameContext& _game;
    Platform::Ecs::Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

// Structures the player can act on from where it stands.
class PlayerInStructureRadiusSystem final : public Ecs::AExecuteSystem {
public:
    PlayerInStructureRadiusSystem(GameContext& game, StructureContext& structures);
    void Execute() override;

    // The actions settings' distance rule: the 3D distance unless set to the ground plane. A least
    // setting of its own until the actions settings carry the rule.
    bool UseGroundPlaneDistance() const { return _groundPlane; }
    void UseGroundPlaneDistance(bool value) { _groundPlane = value; }

private:
    GameContext& _game;
    Platform::Ecs::Group<StructureEntity>& _group;
    std::vector<StructureEntity*> _buffer;
    bool _groundPlane = false;
};

// A structure's world-space interface elements show its alias while the player is in its radius.
class StructureAliasEnableSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    StructureAliasEnableSystem(StructureContext& structures, WorldCanvasContext& canvas);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    WorldCanvasContext& _canvas;
};

// What PlayerCharacterState keeps.
struct PlayerCharacterStateNeeds {
    ::Shared::SoundContextProvider& _context;
    Sound::SoundContextExtensions& _sounds;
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
