/*
 * Keeps three pieces of item state in step: whether the extra durability is active, how much of it
 * there is, and whether the item is broken or destroyed. The first follows the type of the
 * container an item lies in. The second is recomputed by AdditionalDurabilitySystem, which the
 * weapon, cloth and tool variants configure with a group of items, a trigger on the player's sheet
 * and a function that picks the matching buff. The last follows the durability value, and the
 * Broken flag it sets is what the break reactions watch.
 */
#include "items/entities/durability/DurabilitySystems.h"

#include "character/Character.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/containers/StorekeeperContextExtension.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace Storekeeper::Weapons {

namespace {

using Ecs::Storekeeper::EContainerType;

// The containers whose items their carrier is using.
constexpr std::array ActiveBuffContainers{
    EContainerType::Fists,    EContainerType::MeleeWeapon, EContainerType::RangedWeapon,
    EContainerType::Belt,     EContainerType::Spine,       EContainerType::Pockets,
    EContainerType::Backpack, EContainerType::Compound,    EContainerType::Cloth,
};

} // namespace

ChangeDurabilitySystem::ChangeDurabilitySystem(const ChangeDurabilitySystemNeeds& needs, ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::ContainerId())), Keeps(needs) {}

bool ChangeDurabilitySystem::Filter(ItemsEntity* entity) { return entity->hasContainerId(); }

void ChangeDurabilitySystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* item : entities) {
        const StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, item->containerId().Id);
        // An unresolved container says nothing about use, so the flag keeps its last value instead
        // of being cleared.
        if (container == nullptr || !container->hasContainerType()) continue;
        const EContainerType type = container->containerType().Value;
        // The flag is written both ways: moving an item to the belt sets it, and moving it on to a
        // container type outside the list clears it.
        item->isActiveItemBuff(std::find(ActiveBuffContainers.begin(), ActiveBuffContainers.end(), type) !=
                               ActiveBuffContainers.end());
    }
}

} // namespace Storekeeper::Weapons

namespace Storekeeper {

// The base class takes over the collector, while the operation is a plain function pointer, so the
// variants can pass only lambdas without captures.
AdditionalDurabilitySystem::AdditionalDurabilitySystem(const AdditionalDurabilitySystemNeeds& needs,
                                                       std::unique_ptr<Platform::Ecs::Collector<UmpireEntity>> trigger,
                                                       OperationOf operation)
    : AReactiveSystem(std::move(trigger)), Keeps(needs), _operation(operation) {}

bool AdditionalDurabilitySystem::Filter(UmpireEntity* entity) { return entity->isPlayer(); }

// A trigger during a countdown starts it again.
void AdditionalDurabilitySystem::React(std::vector<UmpireEntity*>& /*entities*/) { _countdown = Delay; }

// React sets the countdown to 3. The clean-ups then take it to 2, 1 and 0, and the next one finds
// 0, calls Update and leaves -1, which means idle. Testing for 0 before decrementing is what gives
// the last wait; a new trigger at 1 puts it back to 3.
void AdditionalDurabilitySystem::Cleanup() {
    if (_countdown == 0) Update();
    if (_countdown >= 0) --_countdown;
}

void AdditionalDurabilitySystem::Update() {
    UmpireEntity* player = _umpire.playerEntity();
    // Without the player's sheet there is no buff to apply; the items keep what they have.
    if (player == nullptr || !player->hasBuffedCharacter() || !player->buffedCharacter().Reference) return;
    // Picks the weapon, cloth or tool operation from the buffed sheet; it is a reference into that
    // sheet, used only within this call.
    const Ecs::Umpire::Operation& operation = _operation(*player->buffedCharacter().Reference);
    // A copy, so the replaces below leave the walk alone.
    for (ItemsEntity* item : _items) _buffer.push_back(item);
    for (ItemsEntity* item : _buffer) {
        // The new maximum starts from the item's base maximum, not from the previous extra one, so
        // repeated updates do not stack the buff.
        const float max = item->durability().Max + operation;
        // Wear is carried over as an amount, not as a share. With a base of 100, an old extra of
        // 90 out of 120 has 30 used; if the operation turns 100 into 150, the result is 120 out of
        // 150, and if it leaves 100, it is 70 out of 100. Wear above the new maximum stops at 0,
        // and a broken item gets 0 whatever it had used.
        const float used = item->additionalDurability().Max - item->additionalDurability().Value;
        const float value = item->isBroken() ? 0.0F : std::max(max - used, 0.0F);
        item->ReplaceAdditionalDurability(value, max);
    }
    // The buffer is a member that outlives the call; left filled, the next update would walk these
    // entity pointers again.
    _buffer.clear();
}

namespace {

// Update reads both durability components without testing for them, so the matcher has to require
// them along with the kind.
Platform::Ecs::Group<ItemsEntity>& GroupOf(ItemsContext& items, int kind, bool withoutTools) {
    Platform::Ecs::Matcher matcher = Platform::Ecs::Matcher().AllOf(
        {kind, ItemsComponentsLookup::AdditionalDurability, ItemsComponentsLookup::Durability});
    // An item that is both weapon and tool is left to the tool variant; otherwise two systems
    // would write its extra durability from different buffs.
    if (withoutTools) matcher = matcher.NoneOf({ItemsComponentsLookup::Tool});
    return items.GetGroup(matcher);
}

} // namespace

// The only variant that shuts tools out of its group.
Weapons::ChangeWeaponAdditionalDurabilitySystem::ChangeWeaponAdditionalDurabilitySystem(UmpireContext& umpire,
                                                                                        ItemsContext& items)
    : AdditionalDurabilitySystem({GroupOf(items, ItemsComponentsLookup::Weapon, true), umpire},
                                 umpire.CreateCollector(UmpireMatcher::WeaponMaxDurability()),
                                 [](const Ecs::Umpire::BuffedCharacter& buffed) -> const Ecs::Umpire::Operation& {
                                     // The explicit reference return type matters: without it the
                                     // lambda would return a copy and not fit OperationOf.
                                     return buffed.WeaponDurability;
                                 }) {}

// Triggered by the cloth maximum alone, so a change to the weapon or tool buff does not restart
// this countdown.
Clothes::ChangeClothAdditionalDurabilitySystem::ChangeClothAdditionalDurabilitySystem(UmpireContext& umpire,
                                                                                      ItemsContext& items)
    : AdditionalDurabilitySystem({GroupOf(items, ItemsComponentsLookup::Cloth, false), umpire},
                                 umpire.CreateCollector(UmpireMatcher::ClothMaxDurability()),
                                 [](const Ecs::Umpire::BuffedCharacter& buffed) -> const Ecs::Umpire::Operation& {
                                     return buffed.ClothDurability;
                                 }) {}

// Takes every tool, including those the weapon variant leaves out.
Tools::ChangeToolAdditionalDurabilitySystem::ChangeToolAdditionalDurabilitySystem(UmpireContext& umpire,
                                                                                  ItemsContext& items)
    : AdditionalDurabilitySystem({GroupOf(items, ItemsComponentsLookup::Tool, false), umpire},
                                 umpire.CreateCollector(UmpireMatcher::ToolMaxDurability()),
                                 [](const Ecs::Umpire::BuffedCharacter& buffed) -> const Ecs::Umpire::Operation& {
                                     return buffed.ToolDurability;
                                 }) {}

namespace Tools {

BreakDamagedItemSystem::BreakDamagedItemSystem(const BreakDamagedItemSystemNeeds& needs, ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::Durability())), Keeps(needs) {}

bool BreakDamagedItemSystem::Filter(ItemsEntity* entity) { return entity->hasDurability(); }

void BreakDamagedItemSystem::React(std::vector<ItemsEntity*>& entities) {
    using Ecs::Storekeeper::ItemsContextExtension;
    // Collects each container once, by a linear search over the ids gathered so far; an item
    // outside any container adds nothing.
    const auto remember = [this](const ItemsEntity& item) {
        if (!item.hasContainerId()) return;
        const Zelk::Storekeeper::ContainerId id = item.containerId().Id;
        if (std::find(_containers.begin(), _containers.end(), id) == _containers.end()) _containers.push_back(id);
    };
    for (ItemsEntity* item : entities) {
        // The comparison is strict: an item exactly at the threshold still counts as whole.
        const bool worn = item->durability().Value < ItemsContextExtension::BrokenThreshold;
        if (item->isRepairable()) {
            // Assigning the result, not just setting true, is what lets a repair clear the flag.
            // The container is remembered even when the flag stays the same, while an item that
            // cannot be repaired marks its container only when it is worn out.
            item->isBroken(worn);
            remember(*item);
        } else if (worn) {
            item->isDestroyed(true);
            remember(*item);
        }
    }
    // Done after the loop so that five worn items in one container cause one change mark, not
    // five.
    for (const Zelk::Storekeeper::ContainerId& id : _containers)
        Ecs::Storekeeper::StorekeeperContextExtension::SetChanged(_storekeeper, id);
    _containers.clear();
}

} // namespace Tools

} // namespace Storekeeper
