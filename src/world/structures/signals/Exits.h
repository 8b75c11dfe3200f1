#pragma once

// Exit zones: every character counts the zones it stands in; when the player steps into a first
// one (or out of one of two), the first exit strategy that accepts decides what leaving means.

#include "core/strategies/AGenericStrategy.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneFwd.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/Systems.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <string>
#include <vector>

namespace Ecs::Structures {

class ExitBehaviour final : public AEcsBehaviour, public IStructureBehaviour {
public:
    ExitBehaviour(std::vector<StructureChildRef> children, std::string destination)
        : Destination(std::move(destination)), _children(std::move(children)) {}

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Exit; }
    // The collider of its own object, when it has one, becomes the structure's.
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;

    // The location the exit leads to.
    std::string Destination;

protected:
    void Unlink() override;

private:
    std::vector<StructureChildRef> _children;
};

// Counts a character's exit zones (never below 0) and keeps the destination of the last entered.
class ExitTriggerHandler final : public IOnStructureTriggerListener {
public:
    void OnTrigger(StructureEntity& trigger, GameEntity& creature, ETriggerState state) override;
};

// The Map entity of the current scene's location, null when there is none; location is set to the
// location's id (empty without a current scene), for the caller's error.
MapEntity* FindCurrentLocationMap(SceneContext& scenes, MapContext& maps, std::string& location);

// What leaving through an exit means now, given the current location's Map entity.
class IShowExitCommand : public Ecs::Incidents::IGenericListener<MapEntity> {};

// What ShowExitStrategy keeps.
struct ShowExitStrategyNeeds {
    std::vector<IShowExitCommand*> _listeners;
};

// The first strategy that accepts acts; none accepting does nothing.
class ShowExitStrategy final : private Platform::Di::Keeps<ShowExitStrategyNeeds> {
public:
    explicit ShowExitStrategy(const ShowExitStrategyNeeds& needs) : Keeps(needs) {}
    void Execute(MapEntity& map);
};

// What ArenaShowExitCommand keeps.
struct ArenaShowExitCommandNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// While the arena waits for the player, the arena's own logic handles leaving.
class ArenaShowExitCommand final : public IShowExitCommand, private Platform::Di::Keeps<ArenaShowExitCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IShowExitCommand>;
    using Keeps::Keeps;
    bool Accept(MapEntity& map) override;
    void Apply(MapEntity& map) override;
};

// What ShowExitWindowSystem keeps.
struct ShowExitWindowSystemNeeds {
    ::Shared::TutorialContextProvider& _tutorial;
    ::Shared::MapContextProvider& _map;
    ::Shared::SceneContextProvider& _scene;
    ShowExitStrategy& _strategy;
};

// The player's count became exactly 1 while leaving is allowed: the strategies run with the Map
// entity of the current location. Without that entity the error is logged and nothing runs.
class ShowExitWindowSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                   private Platform::Di::Keeps<ShowExitWindowSystemNeeds> {
public:
    ShowExitWindowSystem(const ShowExitWindowSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What ExitEnabler keeps.
struct ExitEnablerNeeds {
    ::Shared::TutorialContextProvider& _tutorial;
};

// Leaving is allowed once the scene starts; tutorial steps may forbid it again.
class ExitEnabler final : public Platform::Di::IInitializable, private Platform::Di::Keeps<ExitEnablerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;
    void Initialize() override;
};

} // namespace Ecs::Structures
