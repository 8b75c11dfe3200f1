#pragma once

// Handing items to a creature: the core walks the receiver's belt, pockets and backpack and puts the
// whole amount into one of them; the pet proxy lets the following dog carry what the player cannot;
// the safe give sends the player's overflow to the mailbox; the notifying give marks the HUD's
// inventory button when new gear waits for a taken slot.

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/equip/IItemEquipProvider.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/IStackManipulators.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <vector>

#include "core/ids/InstanceId.h"

namespace Storekeeper::PickingUp {

// Puts items into one container.
class IPickUpHandler {
public:
    virtual ~IPickUpHandler() = default;
    virtual bool Accepts(const StorekeeperEntity& container, const Zelk::Storekeeper::Item& item) = 0;
    virtual bool CanPickUp(const StorekeeperEntity& container, const Zelk::Storekeeper::Item& item,
                           std::int32_t quantity) = 0;
    // True only when the items were put: on false the container is as it was.
    [[nodiscard]] virtual bool TryPickUp(StorekeeperEntity& container, const Zelk::Storekeeper::Item& item,
                                         std::int32_t quantity) = 0;
};

// What both handlers share: the room test and the put that marks what changed.
class APickUpHandler : public IPickUpHandler {
public:
    APickUpHandler(Zelk::Storekeeper::IStackManipulator& manipulator, StorekeeperContext& storekeeper)
        : _manipulator(manipulator), _storekeeper(storekeeper) {}

    bool CanPickUp(const StorekeeperEntity& container, const Zelk::Storekeeper::Item& item,
                   std::int32_t quantity) override;
    // The room test may say yes for a mergeable kind of which only part fits while the put is all or
    // nothing, so the answer is the put's, and only a put marks the container changed.
    [[nodiscard]] bool TryPickUp(StorekeeperEntity& container, const Zelk::Storekeeper::Item& item,
                                 std::int32_t quantity) override;

protected:
    virtual bool HasRoom(const StorekeeperEntity& container, const Zelk::Storekeeper::Item& item,
                         std::int32_t quantity);

    Zelk::Storekeeper::IStackManipulator& _manipulator;
    StorekeeperContext& _storekeeper;
};

// The belt only tops up a stack of the same item already on it.
class ItemsToBeltPickUpHandler final : public APickUpHandler {
public:
    using Injection = Platform::Di::Interfaces<IPickUpHandler>;
    using APickUpHandler::APickUpHandler;

    bool Accepts(const StorekeeperEntity& container, const Zelk::Storekeeper::Item& item) override;

protected:
    bool HasRoom(const StorekeeperEntity& container, const Zelk::Storekeeper::Item& item,
                 std::int32_t quantity) override;
};

// Every container but the belt.
class ItemsPickUpHandler final : public APickUpHandler {
public:
    using Injection = Platform::Di::Interfaces<IPickUpHandler>;
    using APickUpHandler::APickUpHandler;

    bool Accepts(const StorekeeperEntity& container, const Zelk::Storekeeper::Item& item) override;
};

// What GiveStrategyProcessor keeps.
struct GiveStrategyProcessorNeeds {
    std::vector<IPickUpHandler*> _handlers;
    Zelk::Storekeeper::IItemsDatabase& _items;
    StorekeeperContext& _storekeeper;
    Saves::ISaveBridge& _save;
};

// The core: the receiver's belt, pockets and backpack in that order, the whole amount into one.
class GiveStrategyProcessor final : private Platform::Di::Keeps<GiveStrategyProcessorNeeds> {
public:
    explicit GiveStrategyProcessor(const GiveStrategyProcessorNeeds& needs);

    bool CanGive(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t amount);
    // On success a merged save is requested.
    [[nodiscard]] bool TryGive(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t amount);
};

class IGiveStrategy {
public:
    virtual ~IGiveStrategy() = default;
    virtual bool CanGive(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) = 0;
    [[nodiscard]] virtual bool TryGive(InstanceId receiver, const Zelk::Storekeeper::ItemId& item,
                                       std::int32_t quantity) = 0;
    // The agent is who took the items: the receiver, or the pet that carries for the player.
    [[nodiscard]] virtual bool TryGive(InstanceId receiver, const Zelk::Storekeeper::ItemId& item,
                                       std::int32_t quantity, InstanceId& agent) = 0;
};

// What PetGiveStrategyProxy keeps.
struct PetGiveStrategyProxyNeeds {
    GiveStrategyProcessor& _core;
    GameContext& _game;
    NpcContext& _npc;
};

// The core, with the following dog as the player's second carrier for pick-ups.
class PetGiveStrategyProxy final : public IGiveStrategy, private Platform::Di::Keeps<PetGiveStrategyProxyNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IGiveStrategy>;
    using Keeps::Keeps;

    bool CanGive(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    [[nodiscard]] bool TryGive(InstanceId receiver, const Zelk::Storekeeper::ItemId& item,
                               std::int32_t quantity) override;
    [[nodiscard]] bool TryGive(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity,
                               InstanceId& agent) override;
};

class ISafeGiveStrategy {
public:
    virtual ~ISafeGiveStrategy() = default;
    // True only when the receiver got the items; false also when they went to the mailbox.
    virtual bool Give(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) = 0;
    virtual bool GiveToPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) = 0;
};

// What SafeGiveStrategy keeps.
struct SafeGiveStrategyNeeds {
    IGiveStrategy& _give;
    GameContext& _game;
    Trade::IStorage& _storage;
    Zelk::Storekeeper::IItemsDatabase& _items;
};

// Gives what fits whole; the player's items that do not go to the mailbox, and another receiver's
// are lost.
class SafeGiveStrategy final : public ISafeGiveStrategy, private Platform::Di::Keeps<SafeGiveStrategyNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISafeGiveStrategy>;
    SafeGiveStrategy(const SafeGiveStrategyNeeds& needs, ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _shared(shared.Context()) {}

    bool Give(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    bool GiveToPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;

    // The kinds whose arrival in the mailbox marks the HUD's mailbox button.
    static bool MarksStorage(Zelk::Storekeeper::EItemType type);

private:
    SharedContext& _shared;
};

// What NotifyGiveProcessorProxy keeps.
struct NotifyGiveProcessorProxyNeeds {
    Zelk::Storekeeper::IItemsDatabase& _items;
    ISafeGiveStrategy& _safe;
    GameContext& _game;
    Ecs::Storekeeper::IItemEquipProvider& _equip;
    const ::Storekeeper::Weapons::IWeaponDatabase& _weapons;
    const ::Storekeeper::Clothes::IClothDatabase& _cloth;
};

// The safe give, and the HUD's inventory mark when a weapon or garment arrives for a slot that is
// taken.
class NotifyGiveProcessorProxy final : private Platform::Di::Keeps<NotifyGiveProcessorProxyNeeds> {
public:
    NotifyGiveProcessorProxy(const NotifyGiveProcessorProxyNeeds& needs, ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _shared(shared.Context()) {}

    bool Give(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity);
    bool GiveToPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity);

private:
    SharedContext& _shared;
};

} // namespace Storekeeper::PickingUp
