/*
 * Answers two questions about tools: which items fit an action, and where an agent carries a
 * usable one. The provider filters the tool table by the action's tool kind, then ranks blueprints
 * against the player's level to pick one item. The finder searches containers slot by slot. Both
 * refill member vectors on each call, so neither supports overlapping calls on one object.
 */
#include "commands/listeners/Tools.h"

#include "economy/store/keys/TradeKeys.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/IStackManipulators.h"
#include "world/structures/actions/ActionsDatabase.h"

#include <algorithm>

namespace Ecs::Handlers {

using ::Zelk::Storekeeper::ItemId;

ToolsForAction UnlockToolsIdProvider::GetToolsFor(::Plan::EActionType action) {
    const ::Storekeeper::Tools::EToolType kind = _actions.GetActionType(action).Tool;
    _items.clear();
    for (const auto& tool : _tools.All()) {
        if (tool->TypeId == kind) _items.push_back(tool->ParentId);
    }
    // MostSuitable reads _items, so the list has to be complete before this line.
    return {_items, MostSuitable()};
}

ItemId UnlockToolsIdProvider::MostSuitable() {
    if (_items.size() == 1) return _items.front();
    _found.clear();
    for (const ItemId& item : _items) {
        if (::Blueprints::BlueprintRef blueprint = _blueprints.Find(item)) _found.push_back(std::move(blueprint));
    }
    if (_found.empty()) return ::Trade::ItemIdKeys::None;
    std::stable_sort(_found.begin(), _found.end(),
                     [](const auto& a, const auto& b) { return a->RequiredLevel() < b->RequiredLevel(); });
    const std::int32_t level = PlayerLevel();
    const ::Blueprints::BlueprintRef* winner = &_found.front();
    // Searches from the highest level down. With required levels 2, 5 and 9, a player at level 6
    // gets 5; at level 1 nothing matches and the front entry, 2, stays the winner. Among equal
    // reached levels the later one in table order wins.
    for (auto it = _found.rbegin(); it != _found.rend(); ++it) {
        if ((*it)->RequiredLevel() <= level) {
            winner = &*it;
            break;
        }
    }
    return (*winner)->DefaultResult().Item;
}

std::int32_t UnlockToolsIdProvider::PlayerLevel() {
    const UmpireEntity* player = _umpire.playerEntity();
    // Level 0 makes the choice fall back to the lowest blueprint unless one requires 0 or less.
    if (player == nullptr || !player->hasCharacter()) return 0;
    return player->character().Reference->Level;
}

FoundTool ToolFinder::FindTool(InstanceId agent, const std::vector<ItemId>& items) {
    for (const ::Ecs::Storekeeper::EContainerType type : Containers) {
        StorekeeperEntity& container =
            ::Ecs::Storekeeper::StorekeeperContextExtension::GetContainer(_containers, agent, type);
        if (!_stacks.FindAllInstancesOf(container.container().Id, items, _instances)) continue;
        for (const auto& instance : _instances) {
            const ItemsEntity* item = GetEntityWithItemInstanceId(_items, instance);
            if (item == nullptr || item->isBroken() || item->isDestroyed()) continue;
            // An item without a durability component counts as unusable, just like one worn down
            // to zero.
            if (!item->hasDurability() || item->durability().Value <= 0.0f) continue;
            return {true, instance, type};
        }
    }
    return {false, ::Zelk::Storekeeper::ItemInstanceId::None(), ::Ecs::Storekeeper::EContainerType::None};
}

FoundTool ToolFinder::FindTool(InstanceId agent, const ItemId& item) {
    _one.assign(1, item);
    return FindTool(agent, _one);
}

} // namespace Ecs::Handlers
