#pragma once

// The systems that give structures and creatures their actions from the actions table, record the
// rooms a passage joins, and release an action's use when an animation command ends.

#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "world/structures/actions/ActionsContextExtensions.h"

#include <vector>

namespace Extensions {
class NavGraphPathExtensions;
}
namespace Platform::Nav {
class ActiveNavigation;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Ui::WorldIcons {
class WorldIconsPanelPresenter;
}

namespace Ecs::Structures {

class ActionsDatabase;

using ReactiveInterfaces = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

// An animation command that ends lets go of the action it used, while its creature is still there.
class ResetActionSystem final : public Ecs::AReactiveSystem<CommandEntity> {
public:
    ResetActionSystem(CommandContext& commands, GameContext& game, ActionsContext& actions);

protected:
    bool Filter(CommandEntity* entity) override;
    void React(std::vector<CommandEntity*>& entities) override;

private:
    GameContext& _game;
    ActionsContext& _actions;
};

// A passage records the rooms on its two sides and their points.
class PassageFactorySystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit PassageFactorySystem(StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    StructureContext& _structures;
};

// What the structure factories share: the contexts, the actions table and the walkable mesh their
// actions are put on.
class AStructureActionsFactory : public Platform::Ecs::ReactiveSystem<StructureEntity> {
protected:
    AStructureActionsFactory(StructureContext& structures, const Platform::Ecs::Matcher& trigger,
                             ActionsContext& actions, ActionsDatabase& database,
                             Extensions::NavGraphPathExtensions& navigation, Platform::Nav::ActiveNavigation& active);

    StructureContext& _structures;
    ActionsContext& _actions;
    ActionsDatabase& _database;
    NavmeshSnap _snap;
};

#define VARNHOLT_STRUCTURE_ACTIONS_FACTORY(Name)                                                                       \
    class Name final : public AStructureActionsFactory {                                                               \
    public:                                                                                                            \
        using Injection = ReactiveInterfaces;                                                                          \
        Name(StructureContext& structures, ActionsContext& actions, ActionsDatabase& database,                         \
             Extensions::NavGraphPathExtensions& navigation, Platform::Nav::ActiveNavigation& active);                 \
                                                                                                                       \
    protected:                                                                                                         \
        bool Filter(StructureEntity* entity) override;                                                                 \
        void React(std::vector<StructureEntity*>& entities) override;                                                  \
    }

// A door gets the actions of each side it offers, in front of that side, and records its passage.
VARNHOLT_STRUCTURE_ACTIONS_FACTORY(DoorActionsFactorySystem);
// Stairs get the actions of each side at that side's point, leading to the other's.
VARNHOLT_STRUCTURE_ACTIONS_FACTORY(StairsActionsFactorySystem);
// Stations get their set's actions.
VARNHOLT_STRUCTURE_ACTIONS_FACTORY(StationActionFactorySystem);
// A stash gets its set's actions once it is a stash.
VARNHOLT_STRUCTURE_ACTIONS_FACTORY(StashActionFactorySystem);

#undef VARNHOLT_STRUCTURE_ACTIONS_FACTORY

// The structures of the common kinds get their set's actions, and 100 ms of real time later take
// their parent's Active flag, their actions with them.
class ActionsFactorySystem final : public AStructureActionsFactory, public Platform::Di::IDisposable {
public:
    using Injection =
        Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem, Platform::Di::IDisposable>;
    static constexpr int ActivationDelayMilliseconds = 100;

    ActionsFactorySystem(StructureContext& structures, ActionsContext& actions, ActionsDatabase& database,
                         Extensions::NavGraphPathExtensions& navigation, Platform::Nav::ActiveNavigation& active,
                         Platform::Tasks::MainThreadScheduler& scheduler);
    void Dispose() override { _lifetime.Cancel(); }

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    Platform::Tasks::Task<> ActivateLater(InstanceId structure);

    Platform::Tasks::MainThreadScheduler& _scheduler;
    std::vector<ActionsEntity*> _buffer;
    Platform::Tasks::CancellationSource _lifetime; // last: pending activations stop before the rest goes
};

// A creature whose action set is given or changed gets that set's actions in place of its old
// ones; a character's follow its story state.
class GameActionsFactorySystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    // The characters' story states are in the project's records, which outlive every location.
    GameActionsFactorySystem(GameContext& game, ActionsContext& actions, Npc::NpcContextProvider& records,
                             ActionsDatabase& database);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    ActionsContext& _actions;
    NpcContext& _npcs;
    ActionsDatabase& _database;
    std::vector<ActionsEntity*> _buffer;
};

// Every new action asks the world icons panel for its icon: its id joins the panel's waiting list,
// which is set again so the panel hears of it.
class ActionIconFactorySystem final : public Ecs::AReactiveSystem<ActionsEntity> {
public:
    ActionIconFactorySystem(ActionsContext& actions, Ui::WorldIcons::WorldIconsPanelPresenter& presenter);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;

private:
    Ui::WorldIcons::WorldIconsPanelPresenter& _presenter;
};

} // namespace Ecs::Structures
