#pragma once

// The ammunition systems over bare contexts: a player and other creatures with their weapon cells,
// pockets and backpack, weapon items with both magazines, a carried-ammunition table standing in
// for the player's inventory, the real weapon switching service and equipment listener, and the
// presenters the systems write.

#include "combat/weapons/WeaponChangeHelper.h"
#include "combat/weapons/WeaponEquippedSyncAnimationListener.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/CellModel.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/framework/windows/common/CharacterPanel.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/hud/ChangeWeaponPresenter.h"
#include "ui/hud/TurretHudPanelPresenter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace AmmoTests {

using Ecs::Shared::EWeaponType;
using Ecs::Storekeeper::EContainerType;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// The player's carried ammunition by kind.
class CarriedAmmo final : public Ecs::Storekeeper::IPlayerInventory {
public:
    void Add(const ItemId& item, std::int32_t quantity) override { counts[item.Value()] += quantity; }
    void Remove(const ItemId& item, std::int32_t quantity) override { counts[item.Value()] -= quantity; }
    std::int32_t Count(const ItemId& item) override {
        const auto found = counts.find(item.Value());
        return found != counts.end() ? found->second : 0;
    }
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    ItemInstanceId Find(const ItemId&) override { return ItemInstanceId::None(); }

    std::map<std::string, std::int32_t> counts;
};

// Every value a property was given, in order.
template <typename T>
struct Heard {
    explicit Heard(Dudero::MutableProperty<T>& property) {
        property.Subscribe(
            Dudero::MutableProperty<T>::Listener::Of(*this, [this](const T& value) { values.push_back(value); }),
            false);
    }
    std::vector<T> values;
};

struct AmmoWorld : ::testing::Test {
    ::Contexts contexts;
    GameContext& game = contexts.game();
    ItemsContext& items = contexts.items();
    StorekeeperContext& storekeeper = contexts.storekeeper();
    CommandContext& commands = contexts.command();
    CarriedAmmo inventory;
    Ecs::Games::Weapons::WeaponChangeHelper helper{storekeeper, items};
    Ecs::Games::Weapons::WeaponEquippedSyncAnimationListener equipped{game, storekeeper};
    Ui::Hud::ActionHudPanelPresenter hud;
    Ui::Hud::ChangeWeaponPresenter weaponButton;
    Ui::TurretHud::TurretHudPanelPresenter turretHud;
    Ui::Organizers::CharacterPanelPresenter characterPresenter;
    Ui::Organizers::CharacterPanel characterPanel{characterPresenter};

    int nextItem = 700;
    int nextContainer = 0;

    // A creature with its fists, melee, ranged, pockets and backpack containers, each of one empty
    // cell, and its fists in hand. The player is one per world.
    GameEntity& Creature(bool player = false) {
        GameEntity& agent = *game.CreateEntity();
        agent.AddId(Gaming::InstanceIdGenerator::GetNext());
        if (player) agent.isPlayer(true);
        for (const EContainerType type :
             {EContainerType::Fists, EContainerType::MeleeWeapon, EContainerType::RangedWeapon, EContainerType::Pockets,
              EContainerType::Backpack}) {
            StorekeeperEntity& container = *storekeeper.CreateEntity();
            container.AddOwner(agent.id().Value);
            container.AddContainerType(type);
            const Zelk::Storekeeper::ContainerId id(++nextContainer);
            container.AddContainer(id);
            auto cells = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
            cells->push_back(
                std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(nextContainer), id, 0));
            container.AddCells(cells);
        }
        ItemsEntity& fists = Weapon("Weapon.Fists", EWeaponType::Fists);
        Put(agent, EContainerType::Fists, fists);
        Wield(agent, fists, EWeaponType::Fists);
        return agent;
    }

    GameEntity& Turret() {
        GameEntity& turret = *game.CreateEntity();
        turret.AddId(Gaming::InstanceIdGenerator::GetNext());
        turret.isStructure(true);
        return turret;
    }

    // A weapon item of that kind and slot; with a magazine and ammunition when given.
    ItemsEntity& Weapon(const std::string& id, EWeaponType type) {
        auto row = std::make_shared<::Storekeeper::Weapons::WeaponItem>();
        row->ParentId = ItemId(id);
        row->TypeId = type;
        ItemsEntity& item = *items.CreateEntity();
        item.AddItemInstanceId(++nextItem, ItemId(id));
        item.AddItemId(ItemId(id));
        item.AddItemType(Zelk::Storekeeper::EItemType::Weapon);
        item.AddWeaponType(type);
        item.AddWeapon(row);
        return item;
    }

    // A gun that takes "Ammo.9mm", with both magazines.
    ItemsEntity& Gun(std::int32_t rounds, std::int32_t extra, std::int32_t capacity = 10, std::int32_t extraMax = 5) {
        ItemsEntity& gun = Weapon("Pistol", EWeaponType::Ranged);
        gun.AddWeaponAmmo(ItemId("Ammo.9mm"));
        gun.AddWeaponMagazine(rounds, capacity);
        gun.AddAdditionalWeaponMagazine(extra, extraMax);
        return gun;
    }

    StorekeeperEntity& ContainerOf(const GameEntity& agent, EContainerType type) {
        for (StorekeeperEntity* container : GetEntitiesWithOwner(storekeeper, agent.id().Value)) {
            if (container->containerType().Value == type) return *container;
        }
        throw std::logic_error("no such container");
    }

    // The item into the agent's cell of that container, as a cell operation leaves it.
    void Put(GameEntity& agent, EContainerType type, ItemsEntity& item) {
        StorekeeperEntity& container = ContainerOf(agent, type);
        container.cells().Array->front()->Set(item.itemInstanceId().Value, 1);
        item.ReplaceContainerId(container.container().Id);
    }

    static void Hold(GameEntity& agent, const ItemsEntity& item, EWeaponType type) {
        const auto& id = item.itemInstanceId().Value;
        agent.ReplaceWeaponActive(id.Id, id.Target, type);
    }

    // The agent holds the item: in hand, with its effects on the agent.
    static void Wield(GameEntity& agent, ItemsEntity& item, EWeaponType type) {
        Hold(agent, item, type);
        item.ReplaceOwner(agent.id().Value);
    }

    std::vector<CommandEntity*> CommandsOf(const GameEntity& agent) {
        std::vector<CommandEntity*> owned;
        for (CommandEntity* command : GetEntitiesWithOwner(commands, agent.id().Value)) owned.push_back(command);
        return owned;
    }

    // A running batch of the agent: one batched command.
    CommandEntity& RunningBatch(const GameEntity& agent, std::int32_t batch) {
        CommandEntity& command = *commands.CreateEntity();
        command.AddId(Gaming::InstanceIdGenerator::GetNext());
        command.AddOwner(agent.id().Value);
        command.AddBatch(batch);
        command.AddIndex(batch);
        return command;
    }
};

} // namespace AmmoTests
