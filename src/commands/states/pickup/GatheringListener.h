#pragma once

// Mining an ore vein or felling a tree: the long work animation in which every strike of the tool
// ("Gather.Hit" sets the agent's GatherHit) moves one item out of the resource and the agent's
// share of it into the player's inventory, until the resource is used up.

#include "commands/keys/Ecs/Humans/IAnimationStateListener.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"

#include <cstdint>

namespace Platform::Engine {
class ITime;
}

namespace Zelk::Storekeeper {
class IStackManipulator;
class ICell;
} // namespace Zelk::Storekeeper

namespace Ecs::Storekeeper {
class IPlayerInventory;
}

namespace Storekeeper {
class IConsumableParametersEvaluator;
}

namespace Saves {
class ISaveBridge;
}

namespace Ui::Hud {
class ActionLogMessageBuilder;
}

namespace Ecs::Handlers {

struct FoundTool;
struct ToolsForAction;
class IUnlockToolsIdProvider;
class ToolFinder;

// What GatheringListener keeps.
struct GatheringListenerNeeds {
    IUnlockToolsIdProvider& _tools;
    ToolFinder& _finder;
    ::Zelk::Storekeeper::IStackManipulator& _stacks;
    ::Ecs::Storekeeper::IPlayerInventory& _inventory;
    ::Storekeeper::IConsumableParametersEvaluator& _consumables;
    ::Saves::ISaveBridge& _save;
    Ui::Hud::ActionLogMessageBuilder& _log;
    StorekeeperContext& _containers;
    ItemsContext& _items;
    StructureContext& _structures;
    ActionsContext& _actions;
    DeferredMessageContext& _messages;
    UmpireContext& _umpire;
    Platform::Engine::ITime& _time;
};

// The tool is chosen on entry (without one the work fails, the agent says so and the tool is
// offered for crafting) and sought again every frame; each strike gives AdditionalResources + 1
// items, takes one from the resource, charges the action's costs, grants its rewards and wears the
// tool. The progress, 1 - left / held at the start, goes to the command's and the action's Signal.
// Everything a run keeps lives on the command.
class GatheringListener final : public Humans::IAnimationStateListener,
                                private Platform::Di::Keeps<GatheringListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Humans::IAnimationStateListener>;

    static constexpr float SpeechDuration = 2.0f;
    // Costs and rewards of a strike are charged whole, over one second.
    static constexpr float Factor = 1.0f;

    using Keeps::Keeps;

    void Enter(GameEntity& agent, CommandEntity& command) override;
    // The complete flag and the progress of the animation do not matter: the resource decides.
    bool UntilComplete(GameEntity& agent, CommandEntity& command, bool complete, double progress) override;
    void Exit(GameEntity& agent, CommandEntity& command, bool success) override;

private:
    struct Entities {
        ActionsEntity* Action = nullptr;
        StructureEntity* Structure = nullptr;
    };

    Entities GetEntities(const CommandEntity& command) const;
    // The first cell of the resource's container; null when there is none.
    ::Zelk::Storekeeper::ICell* GetFirstCell(const CommandEntity& command) const;
    void StartPickUp(CommandEntity& command) const;
    // Failure with the locked speech and the craft offer of the first fitting tool (none without
    // tools to offer).
    void NoTool(GameEntity& agent, CommandEntity& command, const ToolsForAction* tools);
    // One strike with the tool found this frame: the items, the costs and rewards, the wear. False
    // when the inventory had no room and the run ends at once.
    bool Strike(GameEntity& agent, CommandEntity& command, ActionsEntity* action, const FoundTool& tool);
    // False, with the command failed, when the inventory has no room for the strike's share.
    bool AddInventory(GameEntity& agent, CommandEntity& command, ActionsEntity* action);
    void CompleteAction(const GameEntity& agent, const ActionsEntity& action);
    void ChangeSignal(CommandEntity& command, const ::Zelk::Storekeeper::ICell* cell, ActionsEntity* action) const;
    static void ChangeState(StructureEntity& structure, bool success);
    std::int32_t Share(const GameEntity& agent) const;
};

} // namespace Ecs::Handlers
