#pragma once

#include "commands/keys/Plan/EActionType.h"
#include "core/ids/InstanceId.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/model/Blueprint.h"

#include <array>
#include <utility>
#include <vector>

namespace Ecs::Structures {
class ActionsDatabase;
}

namespace Zelk::Storekeeper {
class IStackManipulator;
}

namespace Ecs::Handlers {

// The tool items that fit an action, and the one of them the player should craft.
struct ToolsForAction {
    const std::vector<::Zelk::Storekeeper::ItemId>& Tools;
    ::Zelk::Storekeeper::ItemId MostSuitable;
};

class IUnlockToolsIdProvider {
public:
    virtual ~IUnlockToolsIdProvider() = default;
    // The list is the provider's own and is refilled by the next call.
    virtual ToolsForAction GetToolsFor(::Plan::EActionType action) = 0;
};

// What UnlockToolsIdProvider keeps.
struct UnlockToolsIdProviderNeeds {
    const Structures::ActionsDatabase& _actions;
    const ::Storekeeper::Tools::IToolDatabase& _tools;
    const ::Blueprints::IBlueprintDatabase& _blueprints;
    UmpireContext& _umpire;
};

// Every tool item of the kind the action needs, in the tool table's order; the most suitable is
// the only one, or among their blueprints the highest whose required level the player has reached
// (the lowest when none is), as the blueprint's result item. Without any blueprint among several
// tools it is the none item.
class UnlockToolsIdProvider final : public IUnlockToolsIdProvider,
                                    private Platform::Di::Keeps<UnlockToolsIdProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUnlockToolsIdProvider>;

    using Keeps::Keeps;

    ToolsForAction GetToolsFor(::Plan::EActionType action) override;

private:
    ::Zelk::Storekeeper::ItemId MostSuitable();
    std::int32_t PlayerLevel();

    std::vector<::Zelk::Storekeeper::ItemId> _items;
    std::vector<::Blueprints::BlueprintRef> _found;
};

// Where the agent carries a usable one of some tool items.
struct FoundTool {
    bool Found = false;
    ::Zelk::Storekeeper::ItemInstanceId Instance;
    ::Ecs::Storekeeper::EContainerType Container = ::Ecs::Storekeeper::EContainerType::None;
};

// What ToolFinder keeps.
struct ToolFinderNeeds {
    StorekeeperContext& _containers;
    ItemsContext& _items;
    ::Zelk::Storekeeper::IStackManipulator& _stacks;
};

// Looks through the agent's melee and ranged weapon slots, pockets and backpack, in that order, for
// the first instance of a listed item that is neither broken nor destroyed and has durability left.
// Every one of the four containers must exist.
class ToolFinder final : private Platform::Di::Keeps<ToolFinderNeeds> {
public:
    static constexpr std::array<::Ecs::Storekeeper::EContainerType, 4> Containers = {
        ::Ecs::Storekeeper::EContainerType::MeleeWeapon, ::Ecs::Storekeeper::EContainerType::RangedWeapon,
        ::Ecs::Storekeeper::EContainerType::Pockets, ::Ecs::Storekeeper::EContainerType::Backpack};

    explicit ToolFinder(const ToolFinderNeeds& needs) : Keeps(needs) { _instances.reserve(3); }

    FoundTool FindTool(InstanceId agent, const std::vector<::Zelk::Storekeeper::ItemId>& items);
    FoundTool FindTool(InstanceId agent, const ::Zelk::Storekeeper::ItemId& item);

private:
    std::vector<::Zelk::Storekeeper::ItemId> _one;
    std::vector<::Zelk::Storekeeper::ItemInstanceId> _instances;
};

} // namespace Ecs::Handlers
