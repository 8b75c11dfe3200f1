#pragma once

// Creatures switched on and off as the player changes floors, scripted follow orders turned into
// follow commands, and the companion told to follow or to stay.

#include "ai/npc/IAgentSensorSystem.h"
#include "ai/npc/builders/PetNpcBuilders.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/sensors/NpcVisibleSystems.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Npc {

// What NpcActivateEnemyOnStartSystem keeps.
struct NpcActivateEnemyOnStartSystemNeeds {
    GameContext& _game;
};

// A creature whose scene object is attached starts hidden when it stands more than a metre above
// or below the player, unless it is one of the player's nearest enemies.
class NpcActivateEnemyOnStartSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                            private Platform::Di::Keeps<NpcActivateEnemyOnStartSystemNeeds> {
public:
    explicit NpcActivateEnemyOnStartSystem(const NpcActivateEnemyOnStartSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What NpcActivateByFloorSystem keeps.
struct NpcActivateByFloorSystemNeeds {
    INpcVisibleProcessor& _processor;
};

// A floor of any entity changed: visibility is derived again, once for the whole batch.
class NpcActivateByFloorSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                       private Platform::Di::Keeps<NpcActivateByFloorSystemNeeds> {
public:
    NpcActivateByFloorSystem(const NpcActivateByFloorSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity*) override { return true; }
    void React(std::vector<GameEntity*>& entities) override;
};

// What NpcFollowSystem keeps.
struct NpcFollowSystemNeeds {
    GameContext& _game;
    CommandContext& _commands;
};

// A creature told whom to follow gets a follow command each time its previous command has ended,
// unless it is hostile; an order whose target is gone is not given.
class NpcFollowSystem final : public IAgentSensorSystem, private Platform::Di::Keeps<NpcFollowSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAgentSensorSystem>;

    explicit NpcFollowSystem(const NpcFollowSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _followers;
    std::vector<GameEntity*> _buffer;
};

// One reaction to a named character told to follow or to stay.
class INpcStateChangedListener {
public:
    virtual ~INpcStateChangedListener() = default;

    virtual bool Accepts(const NpcEntity& record) const = 0;
    virtual void Execute(NpcEntity& record) = 0;
};

// What SubordinateNpcStateChangedSystem keeps.
struct SubordinateNpcStateChangedSystemNeeds {
    std::vector<INpcStateChangedListener*> _listeners;
};

// A record told to follow or to stay is handed to the first listener, in binding order, that
// accepts it, and to no other.
class SubordinateNpcStateChangedSystem final : public Ecs::AReactiveSystem<NpcEntity>,
                                               private Platform::Di::Keeps<SubordinateNpcStateChangedSystemNeeds> {
public:
    SubordinateNpcStateChangedSystem(const SubordinateNpcStateChangedSystemNeeds& needs, NpcContextProvider& records);

protected:
    bool Filter(NpcEntity* entity) override;
    void React(std::vector<NpcEntity*>& entities) override;
};

// What the companion listeners keep.
struct PetNpcStateChangedListenerNeeds {
    GameContext& _game;
};

// Told to stay, the companion in the location stops following the player.
class PetStayNpcStateChangedListener final : public INpcStateChangedListener,
                                             private Platform::Di::Keeps<PetNpcStateChangedListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INpcStateChangedListener>;

    using Keeps::Keeps;

    bool Accepts(const NpcEntity& record) const override;
    void Execute(NpcEntity& record) override;
};

// Told to follow, the companion in the location ends any pause and follows the player; one not in
// the location is queued to be made near the player.
class PetFollowNpcStateChangedListener final : public INpcStateChangedListener,
                                               private Platform::Di::Keeps<PetNpcStateChangedListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INpcStateChangedListener>;

    using Keeps::Keeps;

    bool Accepts(const NpcEntity& record) const override;
    void Execute(NpcEntity& record) override;
};

// What PetNpcGoToBaseOnExitController keeps.
struct PetNpcGoToBaseOnExitControllerNeeds {
    NpcContextProvider& _records;
    PetAnalytics& _analytics;
};

// The player leaving a location takes the pet's evacuation; a pet that followed the player away
// from the base is sent home to its default point there.
class PetNpcGoToBaseOnExitController final : public ::Zelk::Scenes::IOnSceneStateChangedListener,
                                             private Platform::Di::Keeps<PetNpcGoToBaseOnExitControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Zelk::Scenes::IOnSceneStateChangedListener>;

    static constexpr const char* BaseLocation = "Location.Base";

    using Keeps::Keeps;

    void OnSceneStateChanged(SceneEntity& scene, ::Zelk::Scenes::ESceneState state) override;
};

} // namespace Ecs::Npc
