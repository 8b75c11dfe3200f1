#pragma once

// The states at the end of a pick-up, a search or a gathering, once the agent stands at the
// structure and its animation has run: the room check before the animation, then handing the
// structure's contents over, counting them and emptying the container, and marking the structure
// used. They act on the structure the command's action belongs to; its contents are the first cell
// of its container. Each completes at once; the room check and the rest work in Exit and do
// nothing for a command that has already failed, so a superseded pick-up takes nothing.

#include "commands/IHumanState.h"
#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Extensions {
class NavGraphPathExtensions;
}

namespace Storekeeper::PickingUp {
class IGiveStrategy;
}

namespace Ecs::Storekeeper {
class IPlayerInventory;
}

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Hud {
class ActionLogMessageBuilder;
}

namespace Ecs::Handlers {
class IUnlockToolsIdProvider;
class ToolFinder;
} // namespace Ecs::Handlers

namespace Ecs::Humans::States {

// What the pick-up states share: the structure's container and its first cell, and marking the
// structure used.
struct PickUpSupport {
    PickUpSupport() = delete;

    // The container of the structure, when the structure has one and it exists.
    static StorekeeperEntity* ContainerOf(StorekeeperContext& containers, const StructureEntity& structure);
    // Used on, the scene object's pick-up reaction with its colliders off (and the walkable mesh
    // rebuilt around it), then the structure's Signal on.
    static void MarkUsed(StructureEntity& structure, Extensions::NavGraphPathExtensions& navigation);
};

// Gives the first cell's stack to the agent, or to the pet that carries for the player, and marks
// the structure used. With the action's Log, the carrier tells what it took and the agent what the
// action cost. What cannot be given stays where it is: the command then fails with the full
// inventory message, so the statistics, the clearing and the completion after it do nothing.
class PickUpWithExtensiveLoggingHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    static constexpr float SpeechDuration = 6.0f;

    PickUpWithExtensiveLoggingHumanState(StructureContext& structures, ActionsContext& actions,
                                         StorekeeperContext& containers, ItemsContext& items, GameContext& game,
                                         ::Storekeeper::PickingUp::IGiveStrategy& give,
                                         Ui::Hud::ActionLogMessageBuilder& log,
                                         Extensions::NavGraphPathExtensions& navigation)
        : _structures(structures), _actions(actions), _containers(containers), _items(items), _game(game), _give(give),
          _log(log), _navigation(navigation) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::PickUp; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    void Log(GameEntity& agent, InstanceId carrier, const ActionsEntity& action, const StorekeeperEntity& container);

    StructureContext& _structures;
    ActionsContext& _actions;
    StorekeeperContext& _containers;
    ItemsContext& _items;
    GameContext& _game;
    ::Storekeeper::PickingUp::IGiveStrategy& _give;
    Ui::Hud::ActionLogMessageBuilder& _log;
    Extensions::NavGraphPathExtensions& _navigation;
    std::vector<std::pair<::Zelk::Storekeeper::ItemId, std::int32_t>> _taken;
};

// A character's pick-up: the structure is marked used, nothing is given.
class NpcPickUpHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    NpcPickUpHumanState(StructureContext& structures, ActionsContext& actions,
                        Extensions::NavGraphPathExtensions& navigation)
        : _structures(structures), _actions(actions), _navigation(navigation) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::BotPickUp; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    StructureContext& _structures;
    ActionsContext& _actions;
    Extensions::NavGraphPathExtensions& _navigation;
};

// The end of a gathering: the resource is marked used; the strikes gave what it held.
class GatherEndHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    GatherEndHumanState(StructureContext& structures, ActionsContext& actions,
                        Extensions::NavGraphPathExtensions& navigation)
        : _structures(structures), _actions(actions), _navigation(navigation) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::GatherEnd; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    StructureContext& _structures;
    ActionsContext& _actions;
    Extensions::NavGraphPathExtensions& _navigation;
};

// Empties the first cell of the structure's container, after the pick-up gave it away.
class ClearContainerHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    ClearContainerHumanState(StructureContext& structures, ActionsContext& actions, StorekeeperContext& containers)
        : _structures(structures), _actions(actions), _containers(containers) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::ClearContainer; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    StructureContext& _structures;
    ActionsContext& _actions;
    StorekeeperContext& _containers;
};

// Counts every item of the structure's container under "Loot.<item>.PickUp" by its quantity.
class StatisticsPickupHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    StatisticsPickupHumanState(ActionsContext& actions, ItemsContext& items, StructureContext& structures,
                               Zelk::Statistics::IStatistics& statistics)
        : _actions(actions), _items(items), _structures(structures), _statistics(statistics) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::StatisticsPickup; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    ActionsContext& _actions;
    ItemsContext& _items;
    StructureContext& _structures;
    Zelk::Statistics::IStatistics& _statistics;
};

// Fails the batch before its animation when the player's inventory has no room for the first
// cell's stack (or for the command's Index of it, when that is 1 or more). The player hears that
// the inventory is full, or, when the interaction needs a tool the agent does not carry, is offered
// to craft it; the lack is counted and reported either way.
class CheckInventorySpacesHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    static constexpr float SpeechDuration = 6.0f;
    static constexpr const char* Counter = "Player.NotEnoughSpace";

    CheckInventorySpacesHumanState(StructureContext& structures, ActionsContext& actions,
                                   StorekeeperContext& containers, DeferredMessageContext& messages,
                                   ::Ecs::Storekeeper::IPlayerInventory& inventory,
                                   Zelk::Analytics::IAnalytics& analytics, Zelk::Statistics::IStatistics& statistics,
                                   Handlers::IUnlockToolsIdProvider& tools, Handlers::ToolFinder& finder)
        : _structures(structures), _actions(actions), _containers(containers), _messages(messages),
          _inventory(inventory), _analytics(analytics), _statistics(statistics), _tools(tools), _finder(finder) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::CheckInventorySpace; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    // The full-inventory speech, or the craft offer for the tool the interaction lacks.
    void TellPlayer(GameEntity& agent, const CommandEntity& command);
    void Report(GameEntity& agent, const StructureEntity& structure);

    StructureContext& _structures;
    ActionsContext& _actions;
    StorekeeperContext& _containers;
    DeferredMessageContext& _messages;
    ::Ecs::Storekeeper::IPlayerInventory& _inventory;
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
    Handlers::IUnlockToolsIdProvider& _tools;
    Handlers::ToolFinder& _finder;
};

} // namespace Ecs::Humans::States
