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

// What PickUpWithExtensiveLoggingHumanState keeps.
struct PickUpWithExtensiveLoggingHumanStateNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    StorekeeperContext& _containers;
    ItemsContext& _items;
    GameContext& _game;
    ::Storekeeper::PickingUp::IGiveStrategy& _give;
    Ui::Hud::ActionLogMessageBuilder& _log;
    Extensions::NavGraphPathExtensions& _navigation;
};

// Gives the first cell's stack to the agent, or to the pet that carries for the player, and marks
// the structure used. With the action's Log, the carrier tells what it took and the agent what the
// action cost. What cannot be given stays where it is: the command then fails with the full
// inventory message, so the statistics, the clearing and the completion after it do nothing.
class PickUpWithExtensiveLoggingHumanState final
    : public IHumanState,
      private Platform::Di::Keeps<PickUpWithExtensiveLoggingHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    static constexpr float SpeechDuration = 6.0f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::PickUp; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    void Log(GameEntity& agent, InstanceId carrier, const ActionsEntity& action, const StorekeeperEntity& container);

    std::vector<std::pair<::Zelk::Storekeeper::ItemId, std::int32_t>> _taken;
};

// What NpcPickUpHumanState keeps.
struct NpcPickUpHumanStateNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    Extensions::NavGraphPathExtensions& _navigation;
};

// A character's pick-up: the structure is marked used, nothing is given.
class NpcPickUpHumanState final : public IHumanState, private Platform::Di::Keeps<NpcPickUpHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::BotPickUp; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What GatherEndHumanState keeps.
struct GatherEndHumanStateNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    Extensions::NavGraphPathExtensions& _navigation;
};

// The end of a gathering: the resource is marked used; the strikes gave what it held.
class GatherEndHumanState final : public IHumanState, private Platform::Di::Keeps<GatherEndHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::GatherEnd; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What ClearContainerHumanState keeps.
struct ClearContainerHumanStateNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    StorekeeperContext& _containers;
};

// Empties the first cell of the structure's container, after the pick-up gave it away.
class ClearContainerHumanState final : public IHumanState, private Platform::Di::Keeps<ClearContainerHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::ClearContainer; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What StatisticsPickupHumanState keeps.
struct StatisticsPickupHumanStateNeeds {
    ActionsContext& _actions;
    ItemsContext& _items;
    StructureContext& _structures;
    Zelk::Statistics::IStatistics& _statistics;
};

// Counts every item of the structure's container under "Loot.<item>.PickUp" by its quantity.
class StatisticsPickupHumanState final : public IHumanState,
                                         private Platform::Di::Keeps<StatisticsPickupHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::StatisticsPickup; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What CheckInventorySpacesHumanState keeps.
struct CheckInventorySpacesHumanStateNeeds {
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

// Fails the batch before its animation when the player's inventory has no room for the first
// cell's stack (or for the command's Index of it, when that is 1 or more). The player hears that
// the inventory is full, or, when the interaction needs a tool the agent does not carry, is offered
// to craft it; the lack is counted and reported either way.
class CheckInventorySpacesHumanState final : public IHumanState,
                                             private Platform::Di::Keeps<CheckInventorySpacesHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    static constexpr float SpeechDuration = 6.0f;
    static constexpr const char* Counter = "Player.NotEnoughSpace";

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::CheckInventorySpace; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    // The full-inventory speech, or the craft offer for the tool the interaction lacks.
    void TellPlayer(GameEntity& agent, const CommandEntity& command);
    void Report(GameEntity& agent, const StructureEntity& structure);
};

} // namespace Ecs::Humans::States
