/*
 * Turns a request to hand over items into a search for one container that takes the whole amount.
 * A request enters at the notifying or the safe give, goes down through a give strategy to the
 * core, and there each container found is offered to the pick-up handlers. A false answer travels
 * back up, and each layer adds its own fallback: another handler or container, the dog, the
 * mailbox. The save is requested in the core, right after the put, while the HUD marks are set in
 * the outer layers once the outcome is known.
 */
#include "items/entities/storage/GiveStrategies.h"

#include "ai/npc/keys/NpcIdConstant.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/core/Exception.h"

#include <array>
#include <utility>

namespace Storekeeper::PickingUp {

using Ecs::Shared::EHudOrganizerButton;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;
using Zelk::Storekeeper::EItemType;
using Zelk::Storekeeper::Item;
using Zelk::Storekeeper::ItemId;

namespace {

// The order is the priority: the first container that takes the whole amount ends the search, so
// ammunition already on the belt is topped up there before the pockets are tried.
constexpr std::array<EContainerType, 3> kContainerOrder = {EContainerType::Belt, EContainerType::Pockets,
                                                           EContainerType::Backpack};

// Throws when there is no player entity or it has no id, so GiveToPlayer never reports a missing
// player as a plain false.
InstanceId PlayerId(GameContext& game) {
    GameEntity* player = game.playerEntity();
    if (player == nullptr || !player->hasId()) throw Platform::Exception("There is no player to give items to");
    return player->id().Value;
}

} // namespace

// --- Pick-up handlers ---

bool APickUpHandler::HasRoom(const StorekeeperEntity& container, const Item& item, std::int32_t quantity) {
    // Virtual, and used by both CanPickUp and TryPickUp, so a handler that narrows this test
    // narrows the question and the put alike.
    return _manipulator.IsEnoughSpace(container.container().Id, item.Id, quantity);
}

bool APickUpHandler::CanPickUp(const StorekeeperEntity& container, const Item& item, std::int32_t quantity) {
    return HasRoom(container, item, quantity);
}

bool APickUpHandler::TryPickUp(StorekeeperEntity& container, const Item& item, std::int32_t quantity) {
    if (!HasRoom(container, item, quantity)) return false;
    if (!_manipulator.Put(container.container().Id, item.Id, quantity)) return false;
    // For a compound container the change is marked on its children, by id, and not on the
    // compound itself. A compound whose child list is not set marks nothing.
    if (container.hasCompound()) {
        if (const auto& children = container.compound().Children) {
            for (const Zelk::Storekeeper::ContainerId& child : *children)
                StorekeeperContextExtension::SetChanged(_storekeeper, child);
        }
    } else {
        container.isChanged(true);
    }
    return true;
}

// A container without a type is refused here and accepted by ItemsPickUpHandler, so exactly one of
// the two handlers accepts any given container.
bool ItemsToBeltPickUpHandler::Accepts(const StorekeeperEntity& container, const Item&) {
    return container.hasContainerType() && container.containerType().Value == EContainerType::Belt;
}

bool ItemsToBeltPickUpHandler::HasRoom(const StorekeeperEntity& container, const Item& item, std::int32_t quantity) {
    // The item must already lie in the container; free space alone is not enough. An empty belt
    // therefore refuses everything, and the search moves on to the pockets.
    return _manipulator.Contains(container.container().Id, item.Id) &&
           APickUpHandler::HasRoom(container, item, quantity);
}

bool ItemsPickUpHandler::Accepts(const StorekeeperEntity& container, const Item&) {
    return !container.hasContainerType() || container.containerType().Value != EContainerType::Belt;
}

// --- The core ---

GiveStrategyProcessor::GiveStrategyProcessor(const GiveStrategyProcessorNeeds& needs) : Keeps(needs) {}

namespace {

// The receiver's containers in the give order, each offered to the handlers that accept the item
// until one answers yes.
template <typename TAsk>
bool FirstHandler(StorekeeperContext& storekeeper, const std::vector<IPickUpHandler*>& handlers, InstanceId receiver,
                  const Item& item, const TAsk& ask) {
    // The amount is never split between containers: if the pockets have room for 3 and the
    // backpack for 2, a give of 5 fails. Because a refusal leads straight to the next handler or
    // container, ask must change nothing when it answers false; otherwise items could be put
    // twice.
    for (EContainerType type : kContainerOrder) {
        StorekeeperEntity* container = StorekeeperContextExtension::FindContainer(storekeeper, receiver, type);
        // A receiver need not have all three containers; one that is missing is skipped.
        if (container == nullptr) continue;
        for (IPickUpHandler* handler : handlers) {
            if (handler->Accepts(*container, item) && ask(*handler, *container)) return true;
        }
    }
    return false;
}

} // namespace

// Asks the same containers and handlers in the same order as TryGive, but changes nothing. A yes
// is not a promise, since the put can still refuse.
bool GiveStrategyProcessor::CanGive(InstanceId receiver, const ItemId& id, std::int32_t amount) {
    const Item& item = _items.Get(id);
    return FirstHandler(_storekeeper, _handlers, receiver, item,
                        [&](IPickUpHandler& handler, StorekeeperEntity& container) {
                            return handler.CanPickUp(container, item, amount);
                        });
}

bool GiveStrategyProcessor::TryGive(InstanceId receiver, const ItemId& id, std::int32_t amount) {
    const Item& item = _items.Get(id);
    if (!FirstHandler(_storekeeper, _handlers, receiver, item,
                      [&](IPickUpHandler& handler, StorekeeperEntity& container) {
                          return handler.TryPickUp(container, item, amount);
                      }))
        return false;
    // Reached only after a successful put, so a failed give requests no save.
    _save.Save(false);
    return true;
}

// --- The dog as second carrier ---

bool PetGiveStrategyProxy::CanGive(InstanceId receiver, const ItemId& item, std::int32_t quantity) {
    return _core.CanGive(receiver, item, quantity);
}

// This overload does not try the dog, because it has no way to tell the caller who took the items.
// CanGive leaves the dog out too, so it can say no where the overload with an agent succeeds.
bool PetGiveStrategyProxy::TryGive(InstanceId receiver, const ItemId& item, std::int32_t quantity) {
    return _core.TryGive(receiver, item, quantity);
}

bool PetGiveStrategyProxy::TryGive(InstanceId receiver, const ItemId& item, std::int32_t quantity, InstanceId& agent) {
    // Set before the first attempt, so on failure the agent still holds the receiver; only the
    // return value tells whether anything was given.
    agent = receiver;
    if (_core.TryGive(receiver, item, quantity)) return true;
    const GameEntity* player = _game.playerEntity();
    // The dog carries for the player alone; a failed give to any other receiver ends here.
    if (player == nullptr || !player->hasId() || player->id().Value != receiver) return false;
    const NpcEntity* dog = GetEntityWithNpcId(_npc, Ecs::Npc::NpcIdConstant::Dog());
    if (dog == nullptr || !dog->hasNpcState() || dog->npcState().Value != Ecs::Npc::ENpcState::Follow) return false;
    // The dog is looked up in two contexts: its NPC entity tells whether it is following, and its
    // game entity has the id under which its containers are found.
    const GameEntity* pet = Ecs::Games::GameContextExtensions::FindPet(_game);
    if (pet == nullptr || !pet->hasId()) return false;
    if (!_core.TryGive(pet->id().Value, item, quantity)) return false;
    agent = pet->id().Value;
    return true;
}

// --- Safe give ---

bool SafeGiveStrategy::MarksStorage(EItemType type) {
    // Kinds that are not listed still go to the mailbox, but light no mark.
    switch (type) {
    case EItemType::Consumable:
    case EItemType::Cloth:
    case EItemType::Resource:
    case EItemType::Weapon:
    case EItemType::Tool:
    case EItemType::Ammo:
    case EItemType::DrawingTube:
    case EItemType::Drawing:
    case EItemType::Dropbox:
        return true;
    default:
        return false;
    }
}

bool SafeGiveStrategy::Give(InstanceId receiver, const ItemId& item, std::int32_t quantity) {
    // A give that fails after the room test said yes goes on as when there was no room, so the
    // player's items are not lost.
    if (_give.CanGive(receiver, item, quantity) && _give.TryGive(receiver, item, quantity)) return true;
    // An id with no entity, or one that is not the player, adds nothing to the mailbox. For the
    // player a false result means the items are already stored, so a caller that gives again would
    // store them twice.
    const GameEntity* entity = GetEntityWithId(_game, receiver);
    if (entity != nullptr && entity->isPlayer()) {
        _storage.Add(item, quantity);
        if (MarksStorage(_items.Get(item).Type))
            Ecs::Shared::SharedContextExtensions::SetHudMark(_shared, EHudOrganizerButton::Storage, true);
    }
    return false;
}

bool SafeGiveStrategy::GiveToPlayer(const ItemId& item, std::int32_t quantity) {
    return Give(PlayerId(_game), item, quantity);
}

// --- Notifying give ---

bool NotifyGiveProcessorProxy::Give(InstanceId receiver, const ItemId& item, std::int32_t quantity) {
    if (!_safe.Give(receiver, item, quantity)) return false;
    // Stays true for kinds that have no equipment slot, so they never set the inventory mark.
    // Items that went to the mailbox have already returned above.
    bool slotEmpty = true;
    switch (_items.Get(item).Type) {
    case EItemType::Weapon:
        slotEmpty = _equip.IsWeaponCellEmpty(_weapons.Get(item)->TypeId);
        break;
    case EItemType::Cloth:
        slotEmpty = _equip.IsClothCellEmpty(_cloth.Get(item)->TypeId);
        break;
    default:
        break;
    }
    if (!slotEmpty) Ecs::Shared::SharedContextExtensions::SetHudMark(_shared, EHudOrganizerButton::Inventory, true);
    return true;
}

bool NotifyGiveProcessorProxy::GiveToPlayer(const ItemId& item, std::int32_t quantity) {
    return Give(PlayerId(_game), item, quantity);
}

} // namespace Storekeeper::PickingUp
