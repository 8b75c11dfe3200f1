#pragma once

// The planners that take an agent out of the location: the helper's wave and walk to the exit,
// its loot run before it, the player's walk to an exit and the go-to-map button.

#include "commands/planners/IPlanner.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"

namespace Platform::Di {
class SignalBus;
}

namespace Ecs::Humans {
class IStateListener;
}

namespace Ecs::Handlers {

class CommandBuilder;
class ChangeColorPlayerGoToExitButtonStateListener;

// What WaveAndGoToExitPlanner keeps.
struct WaveAndGoToExitPlannerNeeds {
    CommandBuilder& _builder;
    StructureContext& _structures;
};

// The helper walks to its approach point, waves, walks to the exit and is gone.
class WaveAndGoToExitPlanner final : public IPlanner, private Platform::Di::Keeps<WaveAndGoToExitPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    static constexpr const char* ApproachPoint = "Outdoor.BotApproachPoint";

    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What GotoMapPlanner keeps.
struct GotoMapPlannerNeeds {
    Platform::Di::SignalBus& _bus;
};

// No batch: the player leaves for the world map.
class GotoMapPlanner final : public IPlanner, private Platform::Di::Keeps<GotoMapPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    explicit GotoMapPlanner(const GotoMapPlannerNeeds& needs);

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What GotoExitPlanner keeps.
struct GotoExitPlannerNeeds {
    CommandBuilder& _builder;
    Platform::Di::From<ChangeColorPlayerGoToExitButtonStateListener, Humans::IStateListener> _listener;
};

// The player walks to an exit; the go-to-exit button shows the player on the way meanwhile.
class GotoExitPlanner final : public IPlanner, private Platform::Di::Keeps<GotoExitPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What CollectItemsAndGoToExitPlanner keeps.
struct CollectItemsAndGoToExitPlannerNeeds {
    CommandBuilder& _builder;
    StructureContext& _structures;
    ActionsContext& _actions;
};

// The helper loots the two spots behind the houses, walks to the exit and is gone.
class CollectItemsAndGoToExitPlanner final : public IPlanner,
                                             private Platform::Di::Keeps<CollectItemsAndGoToExitPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    static constexpr const char* FirstLoot = "BehindHouses.OutdoorSpace.Terrain.PlayerBotLoot_1";
    static constexpr const char* SecondLoot = "BehindHouses.OutdoorSpace.Terrain.PlayerBotLoot_2";

    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    // The named structure and its first action; null with a logged error when either is missing.
    ActionsEntity* LootAction(const char* name, StructureEntity*& structure);
};

} // namespace Ecs::Handlers
