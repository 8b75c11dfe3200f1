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

// What ResetActionSystem keeps.
struct ResetActionSystemNeeds {
    GameContext& _game;
    ActionsContext& _actions;
};

// An animation command that ends lets go of the action it used, while its creature is still there.
class ResetActionSystem final : public Ecs::AReactiveSystem<CommandEntity>,
                                private Platform::Di::Keeps<ResetActionSystemNeeds> {
public:
    ResetActionSystem(const ResetActionSystemNeeds& needs, CommandContext& commands);

protected:
    bool Filter(CommandEntity* entity) override;
    void React(std::vector<CommandEntity*>& entities) override;
};

// What PassageFactorySystem keeps.
struct PassageFactorySystemNeeds {
    StructureContext& _structures;
};

// A passage records the rooms on its two sides and their points.
class PassageFactorySystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                   private Platform::Di::Keeps<PassageFactorySystemNeeds> {
public:
    explicit PassageFactorySystem(const PassageFactorySystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What the structure factories share: the contexts, the actions table and the walkable mesh their
// actions are put on. A factory bound under more than the reactive interfaces names them.
template <typename... TMore>
class AStructureActionsFactory : public Ecs::AReactiveSystem<StructureEntity, TMore...> {
protected:
    AStructureActionsFactory(StructureContext& structures, const Platform::Ecs::Matcher& trigger,
                             ActionsContext& actions, ActionsDatabase& database,
                             Extensions::NavGraphPathExtensions& navigation, Platform::Nav::ActiveNavigation& active);

    StructureContext& _structures;
    ActionsContext& _actions;
    ActionsDatabase& _database;
    NavmeshSnap _snap;
};

extern template class AStructureActionsFactory<>;
extern template class AStructureActionsFactory<Platform::Di::IDisposable>;

#define VARNHOLT_STRUCTURE_ACTIONS_FACTORY(Name)                                                                       \
    class Name final : public AStructureActionsFactory<> {                                                             \
    public:                                                                                                            \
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

// What ActionsFactorySystem keeps.
struct ActionsFactorySystemNeeds {
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// The structures of the common kinds get their set's actions, and 100 ms of real time later take
// their parent's Active flag, their actions with them.
class ActionsFactorySystem final : public AStructureActionsFactory<Platform::Di::IDisposable>,
                                   private Platform::Di::Keeps<ActionsFactorySystemNeeds> {
public:
    static constexpr int ActivationDelayMilliseconds = 100;

    ActionsFactorySystem(const ActionsFactorySystemNeeds& needs, StructureContext& structures, ActionsContext& actions,
                         ActionsDatabase& database, Extensions::NavGraphPathExtensions& navigation,
                         Platform::Nav::ActiveNavigation& active);
    void Dispose() override { _lifetime.Cancel(); }

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    Platform::Tasks::Task<> ActivateLater(InstanceId structure);

    std::vector<ActionsEntity*> _buffer;
    Platform::Tasks::CancellationSource _lifetime; // last: pending activations stop before the rest goes
};

// What GameActionsFactorySystem keeps.
struct GameActionsFactorySystemNeeds {
    ActionsContext& _actions;
    Npc::NpcContextProvider& _records;
    ActionsDatabase& _database;
};

// A creature whose action set is given or changed gets that set's actions in place of its old
// ones; a character's follow its story state.
class GameActionsFactorySystem final : public Ecs::AReactiveSystem<GameEntity>,
                                       private Platform::Di::Keeps<GameActionsFactorySystemNeeds> {
public:
    // The characters' story states are in the project's records, which outlive every location.
    GameActionsFactorySystem(const GameActionsFactorySystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    NpcContext& _npcs;
    std::vector<ActionsEntity*> _buffer;
};

// What ActionIconFactorySystem keeps.
struct ActionIconFactorySystemNeeds {
    Ui::WorldIcons::WorldIconsPanelPresenter& _presenter;
};

// Every new action asks the world icons panel for its icon: its id joins the panel's waiting list,
// which is set again so the panel hears of it.
class ActionIconFactorySystem final : public Ecs::AReactiveSystem<ActionsEntity>,
                                      private Platform::Di::Keeps<ActionIconFactorySystemNeeds> {
public:
    ActionIconFactorySystem(const ActionIconFactorySystemNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

} // namespace Ecs::Structures
